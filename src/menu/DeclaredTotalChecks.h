#pragma once

// Checks of the working period's declared totals against the public
// maturato, over the activities of the working dossier (g_GrupOpe,
// g_Operatore, g_AnnGest, g_NumPratica trimmed) that count for the
// directive's structure:
//  - an L2 directive with project operations (DirettivaL2OperazioniP): the
//    courses ("C"), for EsisteDichiaratoSuperioreMaturato only;
//  - g_StrutturaProgetto "S": handicap interventions ("I") and the
//    activities merged into another (ProgrAccorp > 0);
//  - "N": handicap interventions and the activities not merged
//    (ProgrAccorp 0);
//  - any other structure: "Tipo di struttura della direttiva non gestito.
//    Contattare il V.M.T. riportando questo messaggio." (title "KL5500")
//    and the program ends.
// The maturato of the closing period (g_Quadrimestre "C", 99) is
// CalcolaMaturatoPeriodo, of any other period CalcolaMaturatoPeriodo2.
// Database errors reach the caller.

// Some activity declared (the sum of Euro of its Spese_Sostenute rows for
// g_AnnoSolare and the period, 0 without rows) strictly more than its
// maturato rounded to cents (halves to even). Stops at the first.
bool EsisteDichiaratoSuperioreMaturato();

// Some activity's maturato of the period (unrounded) is not above zero.
// Called by nothing.
bool EsisteAttivitaSenzaMaturato();

// The retired per-cost-centre hours check: "Ore_CDS_Supera: non piu'
// utilizzato." and the program ends. Called by nothing.
[[noreturn]] void Ore_CDS_Supera();
