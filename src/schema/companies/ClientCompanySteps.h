#pragma once

// Upgrade steps that create, when missing, the client-company tables, their
// per-company share tables, their declaration figures and the totals print
// tables. Each works on g_dbKL5500, looks for its own table (letter case
// ignored), leaves an existing one untouched whatever its fields and key,
// and otherwise creates the table with its fields and its index "ID" in one
// transaction. They trap nothing: an engine error (3010 a name taken, ...)
// leaves the step with nothing created and reaches the caller; 3420 when
// the database is not open.

// `AziendeCorsi` (25 fields) and its work copy `AziendeCorsi_Provvi`, made
// from the same layout: the work copy is copied into the final table by
// position.
void Crea_AziendeCorsi();
void Crea_AziendeCorsi_Provvi();

// The per-company share tables.
void Crea_QuotePubblichePrivate40();
void Crea_QuotePubblichePrivatePeriodo();
void Crea_QuotePubblichePrivate60();

// The client companies' figures per declaration period and their work copy;
// each step looks for its own table only.
void Crea_AziendeCorsiDichiarazioni();
void Crea_AziendeCorsiDichiarazioni_Provvi();

// The totals print tables (the second has no index).
void Crea_TotaliSpeseGenerali_e_Allievi();
void Crea_TotaliSpeseGenerali_e_AllieviB();
