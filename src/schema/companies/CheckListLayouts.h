#pragma once

// Layouts of the check-list tables: the items and the check-list numbers
// kept per activity, and the same per operation. The operation's item table
// is the activity's layout without IdAttivita, with IdOperazione moved to
// the front and into the key: it is derived from it, so the two never drift.

#include "schema/SchemaDefs.h"

namespace kl::schema::companies {

// `CorsiCheckList`: 29 fields, key "ID" on IdAttivita, Periodo, CodItem.
TableDef corsiCheckList();
// `CorsiNumCheckList`: key "ID" on IdAttivita, Periodo.
TableDef corsiNumCheckList();
// `OperazioneCheckList`: 28 fields, key "ID" on IdOperazione, Periodo, CodItem.
TableDef operazioneCheckList();
// `OperazioneNumCheckList`: the heading of an operation's list for a period.
TableDef operazioneNumCheckList();

}  // namespace kl::schema::companies
