#pragma once

#include <QtGlobal>

// Gives a project of a project-structured directive (Corsi.TipoAttivita "P",
// Direttiva.StrutturaProgetto "S" for its CodDiret and AnnGest) an empty
// declaration for the working-context calendar year and period number
// (g_AnnoSolare, g_QuadrimestreNum), unless it has its Spese_Sostenute row
// of the period already: a Spese_Sostenute row of zero amounts and trainees,
// a Spese_Sostenute_SEDEGIUST row of empty texts, and one Val_Att_e_Ore row of
// zero value and hours per item of Qry_Corsi_Spese_Approvate of the project
// whose Concorre_Calcolo is not 'N' (a Null flag leaves the item out too).
// Nothing for any other activity, nor for an id with no Corsi or Direttiva
// row.
//
// The rows are written in one transaction: a failure writes none of them
// (so a half-written declaration is never taken for a whole one) and the
// error reaches the caller.
void PreparaDichiarazioneProgetto(qint32 IdAttivita);
