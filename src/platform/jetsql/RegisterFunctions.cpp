#include "platform/jetsql/JetSql.h"

#include "platform/jetsql/Functions.h"
#include "platform/jetsql/TextCompare.h"

#include <sqlite3.h>

namespace kl::jet {

void registerFunctions(sqlite3* db) {
    sqlite3_db_config(db, SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
    sqlite3_db_config(db, SQLITE_DBCONFIG_DQS_DDL, 0, nullptr);
    registerCollation(db);
    registerConversionFunctions(db);
    registerTextFunctions(db);
    registerNumberFunctions(db);
    registerDateFunctions(db);
    registerAggregates(db);
}

}  // namespace kl::jet
