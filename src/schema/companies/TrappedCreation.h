#pragma once

// The creation of the second kind of upgrade step: called by the driver only
// after its own existence check reports the table missing, it traps every
// error and reports a Boolean, on which the driver shows its own message.

#include "schema/SchemaDefs.h"

namespace kl {
class Database;
}

namespace kl::schema::companies {

// Creates the table (fields, then index "ID") in one transaction; false on
// any error, which is logged and not shown (3010 when the table exists).
bool createReportingResult(Database& db, const TableDef& table);

// The same, except that an error is shown as number " - " description (OK
// button alone, no icon, the program's title) and, when the raw command line
// is exactly "DEBUG", the box "resume" offers to run the creation again,
// through the shared bounded retry. Each run is one transaction, so a retry
// starts from a database without the table.
bool createWithDebugRetry(Database& db, const TableDef& table);

}  // namespace kl::schema::companies
