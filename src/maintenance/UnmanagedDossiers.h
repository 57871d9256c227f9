#pragma once

// Keeps only the dossiers listed in table PraticheDaGestire (column
// NumPratica), in both databases; a maintenance tool of the "DEBUG" run mode.
//
// In KL5500.mdb (g_dbKL5500): deletes the other dossiers' rows from Corsi,
// Caratteristiche, Pratica_Rata, Rendiconti, Trasmessi, Stampati,
// VerbaleSvincoloSaldo and AAAnomaliaSpesa_35_6; then deletes the rows left without their activity from CorsiCheckList,
// CorsiNumCheckList, AllieviIscrizioni, AziendeCorsi, Consuntivi,
// ConsuntiviAttivita, ConsuntiviAzienda, DocentiCorsi, Riconosciuti,
// RiconosciutiAttivita, RiconosciutiAzienda, TblMaturati,
// TblMaturatiAttivita and TblMaturatiAziende. The one row of Impostazioni
// then takes the dossier key of the first closing declaration of Trasmessi
// ("C"), keeping its year, period and currency (no row is added, and "C" is
// never a working period); with no closing declaration Impostazioni is
// emptied.
//
// In the receipts database (g_PathMdbVX7310, opened exclusively into
// g_dbVX7310 and closed again): the table DaCancellare is made anew with the
// dossiers of its Corsi not listed in its own PraticheDaGestire, and their
// Corsi rows are deleted.
//
// The receipts database is opened first, and each database's changes run in
// one transaction, the main one committed just before the receipts one: a
// failure (receipts database in use 3356, a missing PraticheDaGestire or
// table, any failing statement) changes neither database and reaches the
// caller; g_dbVX7310 is closed again in every case. A receipts commit that
// fails after the main one leaves the receipts database as it was: running
// the clean-up again completes it, DaCancellare listing its dossiers.
void EliminaPraticheNonGestite();
