#include "platform/db/SqliteErrors.h"

#include "platform/db/DbErrors.h"
#include "platform/jetsql/JetSql.h"

#include <QRegularExpression>
#include <sqlite3.h>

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
    case SQLITE_CONSTRAINT_PRIMARYKEY:
        return make(dberr::DuplicateKey);
    case SQLITE_CONSTRAINT_NOTNULL:
        return make(dberr::RequiredField, afterPrefix(message, "NOT NULL constraint failed:"));
    default:
        break;
    }
    switch (extendedCode & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return make(dberr::DatabaseOpenedExclusively, message);
    case SQLITE_READONLY:
        return make(dberr::ReadOnlyObject);
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
        return make(dberr::UnrecognizedFormat, message);
    case SQLITE_CANTOPEN:
    case SQLITE_PERM:
        return make(dberr::CannotOpenFile, message);
    case SQLITE_MISMATCH:
        return make(dberr::TypeMismatchInExpression);
    default:
        break;
    }
    static const QRegularExpression noTable(QStringLiteral("no such (?:table|view): (?:\\w+\\.)?(.+)$"));
    static const QRegularExpression noColumn(QStringLiteral("no such column: (.+)$"));
    static const QRegularExpression noFunction(QStringLiteral("no such function: (.+)$"));
    static const QRegularExpression exists(QStringLiteral("(?:table|view) \"?([^\"]+)\"? already exists"));
    if (auto m = noTable.match(message); m.hasMatch()) return make(dberr::InputTableNotFound, m.captured(1));
    // The engine reads an unknown name as a parameter nobody supplied.
    if (noColumn.match(message).hasMatch()) return make(dberr::TooFewParameters, QStringLiteral("1"));
    if (auto m = noFunction.match(message); m.hasMatch()) return make(dberr::UndefinedFunction, m.captured(1));
    if (auto m = exists.match(message); m.hasMatch()) return make(dberr::TableExists, m.captured(1));
    return make(dberr::ReservedError, QStringLiteral("(%1: %2)").arg(extendedCode).arg(message));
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

AppError sqliteError(sqlite3* db, int rc) {
    const int code = db ? sqlite3_extended_errcode(db) : rc;
    const QString message = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString::fromUtf8(sqlite3_errstr(rc));
    return sqliteError(code, message);
}

void throwSqlite(sqlite3* db, int rc) { throw sqliteError(db, rc); }

}  // namespace kl::db
