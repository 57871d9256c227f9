#pragma once

#include "r1print/kit/R1HeaderData.h"

struct StatoStampaIIP;

// Rebuilds DatiStampa from scratch (CaricaDatiIntestazioneR1 with this
// form's options): 0 g_NumPratica; 1-5, 31, 32 the operator and the legal
// seat of the dossier's first QryOperRend row, its telephone and fax as the
// query gives them; 6 and 10 g_ProgrConvenzione; 7 g_Obiettivo; 8, 9 the
// determination; 11, 35 the act's protocol; 12-16 the bank; 17 the advances
// as "#,##0.00" ("non specificato" when Null); 18, 19 CodDiret and AnnGest
// of the row; 21 g_GrupOpe; 22, 23, 24 the planned, activated
// (interventions included) and reported principal activities; 25 the
// operator's name; 26 "SI" or "NO", and for "NO" 27-30, 33, 34 the
// administrative seat; 36-47 the auditor of the dossier's final report.
// Entry 20 and 48 to 100 stay empty; rsStampa is left closed; the run's
// client-company answer is emptied, to be asked again. Database errors reach
// the caller.
void CaricaDatiStampa(StatoStampaIIP& stato);
