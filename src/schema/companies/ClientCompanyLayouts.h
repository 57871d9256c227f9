#pragma once

// Layouts of the client-company tables: the client companies of each
// activity and stage, their per-company shares, their figures per
// declaration period, and the two totals print tables. A final table and its
// `_Provvi` work copy are made from one layout with two names, because
// saving an edit copies the work copy into the final table by position.

#include "schema/SchemaDefs.h"

namespace kl::schema::companies {

// `AziendeCorsi` and `AziendeCorsi_Provvi`: 25 fields, key "ID" on
// IdAttivita, AzIpAddress, AzCodice, AzCompSubCodice, StatoAvanzamento.
// The start-up inserts a row into `AziendeCorsi` by position: the field
// order is data.
TableDef aziendeCorsiLayout(const QString& name);

// `QuotePubblichePrivate40`, `...Periodo`, `...60`: the company key and two
// shares named by the table.
TableDef quotePubblichePrivate40();
TableDef quotePubblichePrivatePeriodo();
TableDef quotePubblichePrivate60();

// `AziendeCorsiDichiarazioni` and `AziendeCorsiDichiarazioni_Provvi`: one row
// per activity, period and client company.
TableDef aziendeCorsiDichiarazioniLayout(const QString& name);

// The totals print tables: one row per activity (key "ID" on IdAttivita),
// and one row per expense item and sub-item (no index, rows may repeat).
TableDef totaliSpeseGeneraliEAllievi();
TableDef totaliSpeseGeneraliEAllieviB();

}  // namespace kl::schema::companies
