#pragma once

struct StatoRendiconti;

// Loads the dossier's header data into DatiRendiconto, every element emptied
// first (an element whose source is Null stays empty): 0 g_NumPratica;
// 1-5, 31, 32 the operator and the legal seat of the dossier's first
// QryOperRend row; 6 and 10 g_ProgrConvenzione ("-1" without one);
// 7 g_Obiettivo; 8, 9 the determina; 11, 35 the act's protocol; 12-16 the
// bank; 17 TotaleAnticipiEuro as "#,##0.00" ("non specificato" when Null);
// 18, 19 CodDiret and AnnGest of the row; 21 g_GrupOpe; 22, 23, 24 the
// planned, activated and concluded activities (principal ones only, of
// the determination as its text without surrounding blanks, the sections'
// own reading);
// 25 the operator's name; 26 "SI" when AmmCoincide is True, else "NO", and
// only for "NO" 27-30, 33, 34 the administrative seat; 36-47 the auditor of
// the dossier's final report. A dossier without its QryOperRend row leaves
// the row's elements empty and loads the rest. RsStampa is left closed.
// Database errors reach the caller.
void CaricaDatiRendiconto(StatoRendiconti& stato);
