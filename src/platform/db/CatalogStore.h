#pragma once

#include "platform/db/CatalogModel.h"

#include <QString>

struct sqlite3;

namespace kl::db {

// Reads and writes the catalogue tables of one database file, in the schema
// `schema` of the connection ("main", or the alias of an attached file).
class CatalogStore {
public:
    CatalogStore(sqlite3* db, QString schema = QStringLiteral("main"));

    // True when the file holds our catalogue.
    bool present() const;
    // Creates the catalogue tables in an empty file.
    void create() const;

    Catalog load() const;

    void saveTable(const TableInfo& table) const;
    // A table whose ids were all just given: nothing of it is stored yet,
    // so nothing is looked for to be replaced.
    void insertTable(const TableInfo& table) const;
    void deleteTable(qint64 tableId) const;
    void saveQuery(const QueryInfo& query) const;
    void deleteQuery(qint64 queryId) const;
    void saveRelation(const RelationInfo& relation) const;
    void deleteRelation(qint64 relationId) const;
    void saveProperties(const PropertyOwner& owner, const QList<PropertyInfo>& properties) const;
    void saveNextId(qint64 nextId) const;

    Variant info(const QString& key) const;
    void setInfo(const QString& key, const Variant& value) const;

    // Names of the catalogue's own tables, which the program never sees.
    static bool isCatalogTable(const QString& name);

private:
    QString t(const char* table) const;
    void deleteFieldsAndIndexes(qint64 tableId) const;

    sqlite3* db_;
    QString schema_;
};

}  // namespace kl::db
