#pragma once

// Upgrade steps of the check-list tables, on g_dbKL5500. Steps of the second
// kind: the driver calls each only when its own check finds the table
// missing; each creates its table with its index "ID" in one transaction,
// traps every error (3010 when the table exists, 3420 when the database is
// not open), shows nothing and returns false; true when created.

bool Crea_CorsiCheckList();
bool Crea_CorsiNumCheckList();
bool Crea_OperazioneCheckList();
bool Crea_OperazioneNumCheckList();
