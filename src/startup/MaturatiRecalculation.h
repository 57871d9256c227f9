#pragma once

// The post-patch recalculation of every activity's maturato (start-up row
// C10, while the patch marker is there).

// For every activity that has TblMaturati rows and whose directive row
// exists (TblMaturati, Corsi and Direttiva joined), in IdAttivita order:
// empties TblMaturatiParziali first (rows of every activity), then sets
// g_IdAttivita, g_CodDiret and g_AnnGest to the activity's, rebuilds its
// partial maturati (CaricaMaturatiParziali when the directive's Decentrato
// is "M", CaricaPreventiviParziali when it is "P", neither otherwise; they
// report their own failures) and runs CaricaMaturatiFormattati. An activity
// whose partial maturati could not be loaded ("M" or "P" alike: the loader
// answered false after its message) keeps its TblMaturati rows as they were,
// and the load's partial rows are taken back: none is rebuilt from a load
// that stopped.
//
// g_CodDiret and g_AnnGest get back their values at the end, also when an
// error ends the run; g_IdAttivita keeps the last activity processed.
// Errors other than the per-activity ones reach the caller.
void RicalcolaMaturatiTutteAttivita();

// Replaces the TblMaturati rows of g_IdAttivita with one row per macro-item
// (Cod_Gruppo_M, Cod_Spesa_M) of its TblMaturatiParziali rows, Tot_Spesa the
// sum written with the pattern "#####0.00" (100.004 + 200.003 gives 300.01),
// plus the row (17, 0, 0) when the activity has an approved item of group
// 17 and the grouping wrote no macro-item (17, 0) itself.
//
// The replacement is one transaction: an error shows "Errore in
// CaricaMaturatiFormattati " and its description (critical, "ERRORE") and
// the activity keeps the rows it had.
void CaricaMaturatiFormattati();
