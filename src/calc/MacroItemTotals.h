#pragma once

#include <QString>

// Totals of macro-item groups of the working dossier g_NumPratica (every
// activity whose NumPratica it is), in euro, for the auditor request. -99
// is the no-data marker: the callers print no line for it.
//
// Group keys, compared exactly (case and trailing point included):
//   "generali"   macro-items 11 and 4
//   "allievi"    macro-item 16
//   "Contr.Priv" macro-item 17 ("Contr.Priv." for TotaleMacrovoceRideterminato)

// The total of a group for a phase: "18" the approved budget (TotEuro of
// Corsi_Spese_Approvate, items mapped by CdC_Ms under each activity's own
// CodDiret and AnnGest, every stage), "rdt" TotaleMacrovoceRideterminato,
// "40" the consuntivo (Totale_Spesa_Euro of Consuntivi):
//   "generali"   "18" types in g_TipoAttRendiconto (only "C" when
//                     DirettivaL2OperazioniP); -99 when neither has a row
//                "40" types in g_TipoAttRendiconto; empty counts 0, never -99
//   "allievi"    "18" every type; only ProgrAccorp > 0 when g_StrutturaProgetto
//                     is not "N"; -99 when there is no row
//                "40" every type; -99 when the sum is empty
//   "Contr.Priv" "18" every type; -99 when there is no row
//                "40" types in g_TipoAttRendiconto; -99 when the sum is empty
// Any other phase or key gives 0 without reading. Errors reach the caller,
// among them an approved group whose TotEuro are all empty (94).
double TotaleMacrovoce(const QString& gruppo, const QString& fase);

// The sum of Tot_Spesa of TblRideterminatiParziali (every row: the table
// holds the working dossier only) for the group's macro-item: "generali"
// 11 plus 4, "allievi" 16, "Contr.Priv." 17, any other key 0. -99 when no
// row of the group's macro-items has an amount. Errors reach the caller
// (the table missing included).
double TotaleMacrovoceRideterminato(const QString& gruppo);

// The closing private contribution of the working dossier: -99 when it has
// no re-determined private total (TotaleMacrovoceRideterminato
// "Contr.Priv."); otherwise the sum, not rounded further, of
// CalcolaContributoPrivato (period 99) over the dossier's reported
// activities (Rendicontato "S", TipoAttivita in g_TipoAttRendiconto), each
// for its own closing year (its lowest AnnoSolare of period 99 in
// Val_Att_e_Ore), an activity without closing rows for the dossier's lowest
// closing year. Errors reach the caller: the dossier without any closing row
// (3021), and those of CalcolaContributoPrivato.
double TotaleContrPrivatoChiusura();
