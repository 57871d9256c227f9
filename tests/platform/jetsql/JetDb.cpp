#include "JetDb.h"

#include "platform/base/AppError.h"

#include <QFileInfo>

#include <stdexcept>

namespace {

[[noreturn]] void fail(sqlite3* db, const QString& sql) {
    const QString message = QString::fromUtf8(sqlite3_errmsg(db));
    if (auto e = kl::jet::functionError(message)) throw *e;
    throw std::runtime_error(QString("SQLite: %1\n  in: %2").arg(message, sql).toStdString());
}

QString cellText(sqlite3_stmt* st, int i) {
    switch (sqlite3_column_type(st, i)) {
    case SQLITE_NULL: return "Null";
    case SQLITE_INTEGER: return QString::number(sqlite3_column_int64(st, i));
    case SQLITE_FLOAT: return QString::number(sqlite3_column_double(st, i), 'g', 15);
    default: return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, i)));
    }
}

}  // namespace

QList<MemorySchema::ColumnInfo> MemorySchema::info(const QString& tableOrQuery) const {
    QString schema = "main", name = tableOrQuery;
    const qsizetype dot = tableOrQuery.indexOf('.');
    if (dot > 0 && tableOrQuery.left(dot).startsWith("aux")) {
        schema = tableOrQuery.left(dot);
        name = tableOrQuery.mid(dot + 1);
    }
    QList<ColumnInfo> out;
    sqlite3_stmt* st = nullptr;
    const QByteArray sql = QString("SELECT name, type FROM pragma_table_info(?1, ?2)").toUtf8();
    if (sqlite3_prepare_v2(db_, sql.constData(), -1, &st, nullptr) != SQLITE_OK) return out;
    const QByteArray n = name.toUtf8(), s = schema.toUtf8();
    sqlite3_bind_text(st, 1, n.constData(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(st, 2, s.constData(), -1, SQLITE_TRANSIENT);
    while (sqlite3_step(st) == SQLITE_ROW)
        out.append({QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 0))),
                    QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, 1)))});
    sqlite3_finalize(st);
    return out;
}

QStringList MemorySchema::columnsOf(const QString& tableOrQuery) const {
    QStringList names;
    for (const ColumnInfo& c : info(tableOrQuery)) names << c.name;
    return names;
}

bool MemorySchema::exists(const QString& tableOrQuery) const { return !info(tableOrQuery).isEmpty(); }

QString MemorySchema::columnType(const QString& tableOrQuery, const QString& column) const {
    if (!reportTypes) return {};
    for (const ColumnInfo& c : info(tableOrQuery))
        if (c.name.compare(column, Qt::CaseInsensitive) == 0) return c.type.section('(', 0, 0).trimmed().toUpper();
    return {};
}

QString MemorySchema::storedQueryText(const QString& query) const { return queryTexts_.value(query.toLower()); }

QString MemorySchema::attach(const QString& filePath) {
    if (const qsizetype i = attachedFiles.indexOf(filePath); i >= 0) return QString("aux%1").arg(i + 1);
    const QString alias = QString("aux%1").arg(attachedFiles.size() + 1);
    const QString sql = QString("ATTACH DATABASE '%1' AS %2").arg(QString(filePath).replace("'", "''"), alias);
    char* err = nullptr;
    if (sqlite3_exec(db_, sql.toUtf8().constData(), nullptr, nullptr, &err) != SQLITE_OK) {
        const QString message = QString::fromUtf8(err);
        sqlite3_free(err);
        throw kl::AppError(3024, QString("Impossibile trovare il file '%1'. %2").arg(filePath, message));
    }
    attachedFiles << filePath;
    return alias;
}

namespace {
sqlite3* openMemory() {
    sqlite3* db = nullptr;
    sqlite3_open(":memory:", &db);
    kl::jet::registerFunctions(db);
    return db;
}
}  // namespace

JetDb::JetDb() : db_(openMemory()), schema_(db_) {}

JetDb::~JetDb() { sqlite3_close(db_); }

void JetDb::sqlite(const QString& sql) {
    char* err = nullptr;
    if (sqlite3_exec(db_, sql.toUtf8().constData(), nullptr, nullptr, &err) != SQLITE_OK) {
        const QString message = QString::fromUtf8(err);
        sqlite3_free(err);
        throw std::runtime_error(QString("SQLite: %1\n  in: %2").arg(message, sql).toStdString());
    }
}

kl::jet::Translation JetDb::translate(const QString& jetSql) { return kl::jet::translate(jetSql, schema_); }

sqlite3_stmt* JetDb::prepare(const QString& sql, const QVariantList& parameters) {
    sqlite3_stmt* st = nullptr;
    const QByteArray utf8 = sql.toUtf8();
    if (sqlite3_prepare_v2(db_, utf8.constData(), -1, &st, nullptr) != SQLITE_OK) fail(db_, sql);
    for (int i = 0; i < parameters.size(); ++i) {
        const QVariant& p = parameters[i];
        if (p.isNull())
            sqlite3_bind_null(st, i + 1);
        else if (p.typeId() == QMetaType::Int || p.typeId() == QMetaType::LongLong)
            sqlite3_bind_int64(st, i + 1, p.toLongLong());
        else if (p.typeId() == QMetaType::Double)
            sqlite3_bind_double(st, i + 1, p.toDouble());
        else
            sqlite3_bind_text(st, i + 1, p.toString().toUtf8().constData(), -1, SQLITE_TRANSIENT);
    }
    return st;
}

int JetDb::exec(const QString& jetSql, const QVariantList& parameters) {
    const kl::jet::Translation t = translate(jetSql);
    QString sql = t.sql;
    if (t.kind == kl::jet::StatementKind::SelectInto)
        sql = QString("CREATE TABLE %1 AS %2").arg(kl::jet::quoteIdentifier(t.intoTable), t.sql);
    sqlite3_stmt* st = prepare(sql, parameters);
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
    }
    sqlite3_finalize(st);
    if (rc != SQLITE_DONE) fail(db_, sql);
    return sqlite3_changes(db_);
}

QList<QStringList> JetDb::rows(const QString& jetSql, const QVariantList& parameters) {
    return collect(translate(jetSql).sql, parameters);
}

QList<QStringList> JetDb::collect(const QString& sql, const QVariantList& parameters) {
    sqlite3_stmt* st = prepare(sql, parameters);
    QList<QStringList> out;
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        QStringList row;
        for (int i = 0; i < sqlite3_column_count(st); ++i) row << cellText(st, i);
        out << row;
    }
    sqlite3_finalize(st);
    if (rc != SQLITE_DONE) fail(db_, sql);
    return out;
}

QStringList JetDb::columns(const QString& jetSql) {
    const kl::jet::Translation t = translate(jetSql);
    sqlite3_stmt* st = prepare(t.sql, {});
    QStringList names;
    for (int i = 0; i < sqlite3_column_count(st); ++i) names << QString::fromUtf8(sqlite3_column_name(st, i));
    sqlite3_finalize(st);
    return names;
}

void JetDb::createQuery(const QString& name, const QString& jetSql) {
    schema_.setQueryText(name, jetSql);
    sqlite(QString("CREATE VIEW %1 AS %2").arg(kl::jet::quoteIdentifier(name), translate(jetSql).sql));
}
