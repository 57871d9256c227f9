#pragma once

// Layouts of the tables of the control phase: the unlock requests with
// their two decoding tables, the inspection reports, the dossier
// characteristics with their deductions, the release-of-balance report and
// the control-report print.

#include "schema/SchemaDefs.h"

#include <QList>
#include <QPair>

namespace kl::schema::companies {

TableDef sbloccoPratica();
TableDef sbloccoTipologia();
TableDef sbloccoStato();
// The requests whose unlock is recorded centrally as carried out while its
// local reset is still owed (a reset that failed after the central write):
// one row per dossier and request date.
TableDef sbloccoDaApplicare();
// The fixed rows of the two decoding tables (code, Descrizione), in the
// order in which they are written.
QList<QPair<QString, QString>> sbloccoTipologiaRows();
QList<QPair<QString, QString>> sbloccoStatoRows();

// `Verbali`, with `Note` a Text(250) that a later start turns into a memo.
TableDef verbali();
TableDef caratteristiche();
TableDef caratteristicheDecurtazioni();

// `VerbaleSvincoloSaldo`: 55 fields, nine instalments of three fields each.
TableDef verbaleSvincoloSaldo();
// `StampaVerbaleControlliDPS`: 33 fields, key "ID" on NumPratica.
TableDef stampaVerbaleControlliDPS();

}  // namespace kl::schema::companies
