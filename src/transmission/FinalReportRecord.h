#pragma once

#include <QtGlobal>

// The final-report record "B" of the final-report file: the dossier's front
// page (Rendiconti), the auditor of a certified report (stage 60 of a
// self-certified directive), the three activity counts, the print date
// g_DataDichiarazione, the stage and g_NumInstall. Written as built, not
// cleaned. A Null advances amount or auditor registration date gives an
// empty field.
//
// Errors reach the caller (the driver): no front-page row (3021), a Null
// auditor text (94), a count above 32767 (6). A certified report whose
// auditor is not in RevisoreAnagrafica shows "ANOMALIA: revisore non
// trovato!" (critical, "Rendiconto Certificato") and ends the program.
void ScriviRecordRendicontoR1(quint8 Stato);
