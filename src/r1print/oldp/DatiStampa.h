#pragma once

#include "r1print/kit/R1HeaderData.h"

struct StatoRendicontiP;

// Loads DatiStampa, entries 0 to 100, every one emptied first (an entry whose
// source is Null stays empty): 0 g_NumPratica; 1-5, 31, 32 the operator and
// the reporting seat of the dossier's first QryOperRend row; 6 and 10
// g_ProgrConvenzione; 7 g_Obiettivo; 8, 9 the determination; 11, 35 the
// act's protocol; 12-16 the bank; 17 TotaleAnticipiEuro as "#,##0.00"
// ("non specificato" when Null); 18, 19 CodDiret and AnnGest of the row;
// 21 g_GrupOpe; 22 the dossier's principal activities, 23 those in the
// model (courses and, under a project structure, projects from state 30 on,
// with the handicap interventions from state 21 on attached to them or to
// courses of other dossiers), 24 the reported ones; 25 the operator's name;
// 26 "SI" when AmmCoincide is True, else "NO", and only for "NO" 27-30, 33,
// 34 the administrative seat; 36-47 the auditor of the dossier's final
// report (QryRevAnag through Rendiconti). A dossier without its QryOperRend
// row leaves that row's entries empty (17 "non specificato", 26 "NO") and
// loads the rest. RsStampa is left closed. Database errors reach the caller.
void CaricaDatiStampa(StatoRendicontiP& stato);
