#pragma once

// Upgrade steps that create, when missing, the maturato tables of the
// client-company model and the group of consuntivo and riconosciuto tables.
// Steps of the first kind on g_dbKL5500: they look for their own table
// (letter case ignored), leave an existing one untouched, and trap nothing
// (an engine error reaches the caller with nothing created; 3420 when the
// database is not open).

void Crea_TblMaturatiAttivita();
void Crea_TblMaturatiParzialiAttivita();
void Crea_TblMaturatiAziende();
void Crea_TblMaturatiParzialiAziende();

// One check for ten tables: when `Cdc_Ms_Attivita` exists (letter case
// ignored) nothing is done; otherwise the ten tables of the group are
// created in one transaction, so a failure leaves none of them and the next
// start creates them all. 3010 when one of the other nine names is taken.
void CreaTabelleConsuntiviRiconosciuti();
