#pragma once

// Upgrade steps of the control-phase tables, on g_dbKL5500.
//
// First kind (own check by upper-case name, nothing trapped: an engine
// error reaches the caller with nothing created; 3420 when the database is
// not open):
// - Crea_Verbali: `Verbali`, with `Note` a text that a later start turns
//   into a memo.
// - Crea_Caratteristiche: one check, on `Caratteristiche`; when missing, it
//   and `CaratteristicheDecurtazioni` are created in one transaction. A
//   `CaratteristicheDecurtazioni` already present (without
//   `Caratteristiche`) is left as it is.
//
// Second kind with the "DEBUG" retry (called by the driver only when its
// check finds the table missing; an error is shown as number " - "
// description, then under the command line "DEBUG" the box "resume" offers
// to run the creation again; false when it is not created):
// - Crea_VerbaleSvincoloSaldo: the release-of-balance report table.
// - CreaStampaVerbaleControlliDPS: the control-report print table.

void Crea_Verbali();
void Crea_Caratteristiche();
bool Crea_VerbaleSvincoloSaldo();
bool CreaStampaVerbaleControlliDPS();
