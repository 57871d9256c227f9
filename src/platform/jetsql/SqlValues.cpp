#include "platform/jetsql/SqlValues.h"

#include "platform/base/AppError.h"
#include "platform/jetsql/JetErrors.h"

#include <new>

namespace kl::jet {

Variant fromSqlite(sqlite3_value* v) {
    switch (sqlite3_value_type(v)) {
    case SQLITE_INTEGER: return Variant(qint64(sqlite3_value_int64(v)));
    case SQLITE_FLOAT: return Variant::fromDouble(sqlite3_value_double(v));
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
    case Variant::Type::Null: sqlite3_result_null(ctx); return;
    case Variant::Type::Boolean: sqlite3_result_int64(ctx, v.boolValue() ? -1 : 0); return;
    case Variant::Type::Byte:
    case Variant::Type::Integer:
    case Variant::Type::Long: sqlite3_result_int64(ctx, v.integerValue()); return;
    case Variant::Type::Single:
    case Variant::Type::Double:
    case Variant::Type::Currency:
    case Variant::Type::Date: sqlite3_result_double(ctx, v.numberValue()); return;
    case Variant::Type::String: {
        const QByteArray utf8 = v.stringValue().toUtf8();
        sqlite3_result_text(ctx, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
        return;
    }
    case Variant::Type::Binary:
        sqlite3_result_blob(ctx, v.bytesValue().constData(), int(v.bytesValue().size()), SQLITE_TRANSIENT);
        return;
    }
    sqlite3_result_null(ctx);
}

namespace {

void reportError(sqlite3_context* ctx, const AppError& e) {
    const QByteArray msg = encodeFunctionError(e).toUtf8();
    sqlite3_result_error(ctx, msg.constData(), int(msg.size()));
}

// No exception leaves a callback into SQLite: an AppError becomes the
// statement's error, so does a failed allocation (7, out of memory) and
// anything else (51, internal error).
void callScalar(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
    try {
        const auto* def = static_cast<const ScalarDefinition*>(sqlite3_user_data(ctx));
        std::vector<Variant> args;
        args.reserve(size_t(argc));
        for (int i = 0; i < argc; ++i) {
            args.push_back(fromSqlite(argv[i]));
            if (def->nullGivesNull && args.back().isNull()) {
                sqlite3_result_null(ctx);
                return;
            }
        }
        setResult(ctx, def->function(args));
    } catch (const AppError& e) {
        reportError(ctx, e);
    } catch (const std::bad_alloc&) {
        reportError(ctx, AppError(kl::err::OutOfMemory, standardErrorDescription(kl::err::OutOfMemory)));
    } catch (...) {
        reportError(ctx, AppError(kl::err::InternalError, standardErrorDescription(kl::err::InternalError)));
    }
}

}  // namespace

void registerScalar(sqlite3* db, const ScalarDefinition& def) {
    int flags = SQLITE_UTF8;
    if (def.deterministic) flags |= SQLITE_DETERMINISTIC;
    sqlite3_create_function_v2(db, def.name, def.argumentCount, flags, const_cast<ScalarDefinition*>(&def), callScalar,
                               nullptr, nullptr, nullptr);
}

}  // namespace kl::jet
