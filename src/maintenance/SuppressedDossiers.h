#pragma once

// Removal of the suppressed activities (CausaleSoppressione 0) of every
// dossier, with their rows in the eleven activity-level tables
// (Corsi_Spese_Approvate, Spese_Sostenute, Spese_Sostenute_SEDEGIUST,
// Val_Att_e_Ore, Consuntivi, Riconosciuti, TblMaturati, TblMaturatiParziali,
// TblStMaturati, AllieviIscrizioni, DocentiCorsi); an empty cause is never
// removed. Run at every start and after the first download of a dossier's
// final-report data.
//
// Dossiers left without activities are listed to the user (title "KL5500",
// information icon). When the working context's dossier is one of them, the
// row of Impostazioni takes the key of the first remaining dossier (by
// GrupOpe, Operatore, CodDiret, AnnGest, NumPratica), keeping its year,
// period and currency, silently (the row is edited, never added); the working-context globals are not
// reloaded. When no dossier is left at all (and Impostazioni had a row),
// Impostazioni, Operatore and Componenti are emptied, the user is told, and
// the program ends (EndProgram).
//
// Every change is made in one transaction, committed before any message is
// shown: a failing statement leaves the database as it was and its error
// reaches the caller.
void EliminaPraticheSoppresse();
