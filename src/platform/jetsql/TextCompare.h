#pragma once

#include <sqlite3.h>

namespace kl::jet {

// Registers the JETTEXT collation (see compareText in JetSql.h).
void registerCollation(sqlite3* db);

}  // namespace kl::jet
