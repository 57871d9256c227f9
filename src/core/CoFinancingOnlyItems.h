#pragma once

#include <QtGlobal>

// Whether a spending item, or a macro-item, is paid by public funding: True
// when the SoloCofinanziamento flag of the first matching
// Centri_di_Costo_Spese row is "N"; False when it is "S", Null or anything
// else. Items paid only by private co-financing answer False. Read-only;
// no matching row raises 3021 to the caller.

// The spending item's own row (no directive or year filter).
bool SpesaSoloCofinanziamento(int Cod_Gruppo, int Cod_Spesa);

// The first spending item that CdC_Ms maps to the macro-item for
// g_CodDiret and g_AnnGest.
bool SpesaSoloCofinanziamentoM(int Cod_Gruppo_M, int Cod_Spesa_M);
