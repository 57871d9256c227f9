#pragma once

#include "platform/jetsql/JetSql.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <sqlite3.h>

// An in-memory SQLite database with the dialect's functions registered and a
// SchemaLookup read from SQLite's own schema, for the translator's tests.
class MemorySchema : public kl::jet::SchemaLookup {
public:
    explicit MemorySchema(sqlite3* db) : db_(db) {}
    QStringList columnsOf(const QString& tableOrQuery) const override;
    bool exists(const QString& tableOrQuery) const override;
    QString attach(const QString& filePath) override;
    // The first word of the declared type ("TEXT(50)" gives "TEXT").
    QString columnType(const QString& tableOrQuery, const QString& column) const override;
    // The text JetDb::createQuery stored the query with (or one set here).
    QString storedQueryText(const QString& query) const override;
    void setQueryText(const QString& query, const QString& text) { queryTexts_.insert(query.toLower(), text); }

    QStringList attachedFiles;
    bool reportTypes = true;

private:
    struct ColumnInfo {
        QString name;
        QString type;
    };
    QList<ColumnInfo> info(const QString& tableOrQuery) const;
    sqlite3* db_;
    QHash<QString, QString> queryTexts_;
};

class JetDb {
public:
    JetDb();
    ~JetDb();
    JetDb(const JetDb&) = delete;
    JetDb& operator=(const JetDb&) = delete;

    sqlite3* handle() const { return db_; }
    MemorySchema& schema() { return schema_; }

    // Runs SQLite SQL as it is (the fixture's tables and rows).
    void sqlite(const QString& sql);
    kl::jet::Translation translate(const QString& jetSql);
    // Translates and runs a statement of the dialect; SELECT ... INTO creates
    // its table from the translated SELECT. Returns the rows changed.
    int exec(const QString& jetSql, const QVariantList& parameters = {});
    // Translates and runs a query; each row as texts ("Null" for Null,
    // numbers as %g with 15 digits).
    QList<QStringList> rows(const QString& jetSql, const QVariantList& parameters = {});
    // The output column names of a query.
    QStringList columns(const QString& jetSql);
    // Stores a query as a view of its translation.
    void createQuery(const QString& name, const QString& jetSql);

private:
    sqlite3_stmt* prepare(const QString& sql, const QVariantList& parameters);
    QList<QStringList> collect(const QString& sql, const QVariantList& parameters);
    sqlite3* db_ = nullptr;
    MemorySchema schema_;
};
