#pragma once

struct sqlite3;

namespace kl::db {

class DbCore;

// SQL functions of the layer itself:
//   __kl_coerce(value, type)   the value converted to a field type by the
//                              layer's fixed rules (a table rebuilt with a
//                              field of another type); raises 13 or 6
void registerLayerFunctions(sqlite3* db, DbCore* core);

}  // namespace kl::db
