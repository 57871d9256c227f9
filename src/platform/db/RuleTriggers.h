#pragma once

#include "platform/db/CatalogModel.h"

namespace kl::db {

class DbCore;

// The field rules for rows written by SQL statements of the program
// (INSERT, UPDATE): required (3314), zero-length text (3315), text size
// (3163), Null in a primary or required index (3058), values of the wrong
// kind (3421); and the engine's conversions of what is written (whole numbers
// rounded half to even, Yes/No as -1/0, Currency to four decimals, texts into
// dates and numbers) and the counters' next values. Recordsets check and
// convert in the layer before writing, so the triggers act only while an SQL
// statement runs (__kl_sqlwrite()). Without FailOnError a row that breaks a
// rule is skipped, as the engine does; with it the statement fails.
//
// The triggers are TEMP (this connection only, never stored in the file) and
// made on first need per table; any change of the table drops them.
void ensureRuleTriggers(DbCore& core, const TableInfo& table);
void dropRuleTriggers(DbCore& core, qint64 tableId);

}  // namespace kl::db
