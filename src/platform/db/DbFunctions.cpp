#include "platform/db/DbFunctions.h"

#include "platform/db/DbCore.h"
#include "platform/db/SqliteErrors.h"
#include "platform/db/ValueRules.h"

#include <sqlite3.h>

namespace kl::db {

namespace {

Variant argument(sqlite3_value* v) {
    switch (sqlite3_value_type(v)) {
    case SQLITE_INTEGER: return Variant(qint64(sqlite3_value_int64(v)));
    case SQLITE_FLOAT: return Variant(sqlite3_value_double(v));
    case SQLITE_TEXT:
        return Variant(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_value_text(v)), sqlite3_value_bytes(v)));
    case SQLITE_BLOB:
        return Variant(QByteArray(static_cast<const char*>(sqlite3_value_blob(v)), sqlite3_value_bytes(v)));
    default: return Variant::null();
    }
}

void setResult(sqlite3_context* ctx, const Variant& v) {
    switch (v.type()) {
    case Variant::Type::Empty:
    case Variant::Type::Null: sqlite3_result_null(ctx); break;
    case Variant::Type::Boolean:
    case Variant::Type::Byte:
    case Variant::Type::Integer:
    case Variant::Type::Long: sqlite3_result_int64(ctx, v.integerValue()); break;
    case Variant::Type::String: {
        const QByteArray utf8 = v.stringValue().toUtf8();
        sqlite3_result_text(ctx, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
        break;
    }
    case Variant::Type::Binary:
        sqlite3_result_blob(ctx, v.bytesValue().constData(), int(v.bytesValue().size()), SQLITE_TRANSIENT);
        break;
    default: sqlite3_result_double(ctx, v.numberValue()); break;
    }
}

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
