#include "platform/db/DbFunctions.h"

#include "platform/db/DbCore.h"
#include "platform/db/SqliteErrors.h"
#include "platform/db/ValueRules.h"
#include "platform/jetsql/SqlValues.h"

#include <sqlite3.h>

#include <new>

namespace kl::db {

namespace {

using jet::setResult;

Variant argument(sqlite3_value* v) { return jet::fromSqlite(v); }

void reportError(sqlite3_context* ctx, int number, const QString& description) {
    sqlite3_result_error(ctx, encodeRaise(number, description).toUtf8().constData(), -1);
}

// No exception leaves a callback into SQLite: a failed allocation becomes 7
// (out of memory), anything else but an AppError 51 (internal error).
void reportUnexpected(sqlite3_context* ctx) {
    try {
        throw;
    } catch (const std::bad_alloc&) {
        reportError(ctx, err::OutOfMemory, standardErrorDescription(err::OutOfMemory));
    } catch (...) {
        reportError(ctx, err::InternalError, standardErrorDescription(err::InternalError));
    }
}

void coerce(sqlite3_context* ctx, int, sqlite3_value** argv) {
    try {
        setResult(ctx, convertForField(argument(argv[0]), sqlite3_value_int(argv[1])));
    } catch (const AppError& e) {
        reportError(ctx, e.number(), e.description());
    } catch (...) {
        reportUnexpected(ctx);
    }
}

}  // namespace

void registerLayerFunctions(sqlite3* db, DbCore* core) {
    sqlite3_create_function_v2(db, "__kl_coerce", 2, SQLITE_UTF8 | SQLITE_DETERMINISTIC, core, coerce, nullptr, nullptr,
                               nullptr);
}

}  // namespace kl::db
