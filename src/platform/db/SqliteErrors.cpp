#include "platform/db/SqliteErrors.h"

#include "platform/db/DbErrors.h"
#include "platform/jetsql/JetSql.h"

#include <QRegularExpression>
#include <sqlite3.h>

#include <map>
#include <mutex>

namespace kl::db {

namespace {

AppError make(int number, const QString& arg = QString()) {
    return AppError(number, dbErrorDescription(number, arg), QStringLiteral("database"));
}

QString afterPrefix(const QString& message, const QString& prefix) {
    return message.mid(message.indexOf(prefix) + prefix.size()).trimmed();
}

// The engine's error for SQLite's answer, before its detail.
AppError classify(int extendedCode, const QString& message) {
    if (auto carried = jet::functionError(message)) {
        return AppError(carried->number(), carried->description(), QStringLiteral("database"));
    }
    switch (extendedCode) {
    case SQLITE_CONSTRAINT_UNIQUE:
    case SQLITE_CONSTRAINT_PRIMARYKEY: return make(dberr::DuplicateKey);
    case SQLITE_CONSTRAINT_NOTNULL:
        return make(dberr::RequiredField, afterPrefix(message, "NOT NULL constraint failed:"));
    default: break;
    }
    switch (extendedCode & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED: return make(dberr::DatabaseOpenedExclusively, message);
    case SQLITE_READONLY: return make(dberr::ReadOnlyObject);
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB: return make(dberr::UnrecognizedFormat, message);
    case SQLITE_CANTOPEN:
    case SQLITE_PERM: return make(dberr::CannotOpenFile, message);
    case SQLITE_MISMATCH: return make(dberr::TypeMismatchInExpression);
    case SQLITE_FULL: return make(dberr::DiskFull);
    case SQLITE_IOERR: return make(dberr::DiskError);
    case SQLITE_NOMEM: return make(dberr::SystemResourceExceeded);
    case SQLITE_TOOBIG: return make(dberr::RecordTooLarge);
    case SQLITE_INTERRUPT: return make(dberr::OperationCanceled);
    default: break;
    }
    static const QRegularExpression noTable(QStringLiteral("no such (?:table|view): (?:\\w+\\.)?(.+)$"));
    static const QRegularExpression noColumn(QStringLiteral("no such column: (.+)$"));
    static const QRegularExpression noInsertColumn(QStringLiteral("has no column named (.+)$"));
    static const QRegularExpression noFunction(QStringLiteral("no such function: (.+)$"));
    static const QRegularExpression exists(QStringLiteral("(?:table|view) \"?([^\"]+)\"? already exists"));
    if (auto m = noTable.match(message); m.hasMatch()) return make(dberr::InputTableNotFound, m.captured(1));
    // The engine reads an unknown name as a parameter nobody supplied.
    if (noColumn.match(message).hasMatch()) return make(dberr::TooFewParameters, QStringLiteral("1"));
    if (auto m = noInsertColumn.match(message); m.hasMatch()) return make(dberr::UnknownInsertField, m.captured(1));
    if (auto m = noFunction.match(message); m.hasMatch()) return make(dberr::UndefinedFunction, m.captured(1));
    if (auto m = exists.match(message); m.hasMatch()) return make(dberr::TableExists, m.captured(1));
    // The other messages SQLite gives for a statement it cannot run, as the
    // engine numbers the same failures.
    static const QRegularExpression ambiguous(QStringLiteral("ambiguous column name: (.+)$"));
    static const QRegularExpression tooComplex(QStringLiteral(
        "too large|too many (?:terms|columns|SQL variables|arguments)|stack overflow|too deep|too complex"));
    static const QRegularExpression valueCount(
        QStringLiteral("\\d+ values for \\d+ columns|has \\d+ columns but \\d+ values"));
    static const QRegularExpression unionCount(QStringLiteral("do not have the same number of result columns"));
    static const QRegularExpression syntax(QStringLiteral("^near \"(.*)\": syntax error|incomplete input"));
    if (auto m = ambiguous.match(message); m.hasMatch()) return make(dberr::AmbiguousField, m.captured(1));
    if (tooComplex.match(message).hasMatch()) return make(dberr::QueryTooComplex);
    if (valueCount.match(message).hasMatch()) return make(dberr::ValuesAndFieldsDiffer);
    if (unionCount.match(message).hasMatch()) return make(dberr::UnionColumnCount);
    if (auto m = syntax.match(message); m.hasMatch()) return make(dberr::QuerySyntax, m.captured(1));
    // No number of its own: a plain statement of the failure, SQLite's own
    // words only as the code a maintainer looks up.
    return make(dberr::ReservedError, QStringLiteral("(SQLite %1)").arg(extendedCode));
}

}  // namespace

QString encodeRaise(int number, const QString& description) {
    return QStringLiteral("kl-error %1:%2").arg(number).arg(description);
}

AppError sqliteError(int extendedCode, const QString& message) {
    AppError error = classify(extendedCode, message);
    error.addDetail(QStringLiteral("SQLite: %1 (extended code %2)").arg(message).arg(extendedCode));
    return error;
}

namespace {

std::mutex& endingErrorsLock() {
    static std::mutex lock;
    return lock;
}

std::map<sqlite3*, AppError>& endingErrors() {
    static auto* errors = new std::map<sqlite3*, AppError>();
    return *errors;
}

bool mayEndTheTransaction(int code) {
    switch (code & 0xff) {
    case SQLITE_FULL:
    case SQLITE_IOERR:
    case SQLITE_NOMEM: return true;
    default: return false;
    }
}

}  // namespace

AppError sqliteError(sqlite3* db, int rc) {
    const int code = db ? sqlite3_extended_errcode(db) : rc;
    const QString message = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString::fromUtf8(sqlite3_errstr(rc));
    AppError error = sqliteError(code, message);
    if (db && mayEndTheTransaction(code)) {
        const std::lock_guard<std::mutex> guard(endingErrorsLock());
        endingErrors().try_emplace(db, error);
    }
    return error;
}

std::optional<AppError> endingError(sqlite3* db) {
    const std::lock_guard<std::mutex> guard(endingErrorsLock());
    const auto found = endingErrors().find(db);
    if (found == endingErrors().end()) return std::nullopt;
    return found->second;
}

void forgetEndingError(sqlite3* db) {
    const std::lock_guard<std::mutex> guard(endingErrorsLock());
    endingErrors().erase(db);
}

void throwSqlite(sqlite3* db, int rc) { throw sqliteError(db, rc); }

}  // namespace kl::db
