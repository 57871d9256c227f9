#include "platform/db/DbFunctions.h"

#include "platform/db/DbCore.h"
#include "platform/db/SqliteErrors.h"
#include "platform/db/ValueRules.h"
#include "platform/jetsql/SqlValues.h"

#include <sqlite3.h>

namespace kl::db {

namespace {

using jet::setResult;

Variant argument(sqlite3_value* v) { return jet::fromSqlite(v); }

DbCore* coreOf(sqlite3_context* ctx) { return static_cast<DbCore*>(sqlite3_user_data(ctx)); }

void sqlWrite(sqlite3_context* ctx, int, sqlite3_value**) { sqlite3_result_int(ctx, coreOf(ctx)->sqlWriteActive() ? 1 : 0); }

void failMode(sqlite3_context* ctx, int, sqlite3_value**) { sqlite3_result_int(ctx, coreOf(ctx)->failOnError() ? 1 : 0); }

void coerce(sqlite3_context* ctx, int, sqlite3_value** argv) {
    try {
        setResult(ctx, convertForField(argument(argv[0]), sqlite3_value_int(argv[1])));
    } catch (const AppError& e) {
        sqlite3_result_error(ctx, encodeRaise(e.number(), e.description()).toUtf8().constData(), -1);
    }
}

void convertible(sqlite3_context* ctx, int, sqlite3_value** argv) {
    try {
        convertForField(argument(argv[0]), sqlite3_value_int(argv[1]));
        sqlite3_result_int(ctx, 1);
    } catch (const AppError&) {
        sqlite3_result_int(ctx, 0);
    }
}

}  // namespace

void registerLayerFunctions(sqlite3* db, DbCore* core) {
    sqlite3_create_function_v2(db, "__kl_sqlwrite", 0, SQLITE_UTF8, core, sqlWrite, nullptr, nullptr, nullptr);
    sqlite3_create_function_v2(db, "__kl_failmode", 0, SQLITE_UTF8, core, failMode, nullptr, nullptr, nullptr);
    sqlite3_create_function_v2(db, "__kl_coerce", 2, SQLITE_UTF8 | SQLITE_DETERMINISTIC, core, coerce, nullptr,
                               nullptr, nullptr);
    sqlite3_create_function_v2(db, "__kl_convertible", 2, SQLITE_UTF8 | SQLITE_DETERMINISTIC, core, convertible,
                               nullptr, nullptr, nullptr);
}

}  // namespace kl::db
