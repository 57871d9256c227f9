#pragma once

struct sqlite3;

namespace kl::db {

class DbCore;

// SQL functions of the layer itself, used by the rule triggers that guard
// the program's SQL writes:
//   __kl_sqlwrite()            1 while an SQL statement of the program runs
//   __kl_failmode()            1 when that statement runs with FailOnError
//   __kl_coerce(value, type)   the value converted to a field type by the
//                              layer's fixed rules; raises 13 or 6
//   __kl_convertible(value, type)  1 when __kl_coerce would succeed
void registerLayerFunctions(sqlite3* db, DbCore* core);

}  // namespace kl::db
