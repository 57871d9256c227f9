#pragma once

#include "platform/db/CatalogModel.h"

#include <functional>

namespace kl::db {

class DbCore;

// Every change of the catalogue goes through here: one change is one
// savepoint that updates the file's tables, the catalogue tables and the
// cache together, then makes again the views of the stored queries that name
// what changed. A failed change leaves everything as it was.
//
// Column order is data: a field added at a position, retyped or renamed, or a
// default that must bind only new rows, rebuilds the table (create, copy
// keeping row ids, drop, rename) inside the same savepoint. Appending a field
// at the end of a table with no default is an ALTER TABLE ADD COLUMN.
class SchemaEditor {
public:
    explicit SchemaEditor(DbCore& core) : core_(core) {}

    // How the names of a new table's fields are checked: as a name given to
    // a field (no ".", "!", "`", "[", "]"), or as the name a query gave its
    // column, which the engine keeps for a table made from it (SELECT ...
    // INTO): "QryTipoGiustificativi.Descrizione" for a column that two of
    // the query's sources name "Descrizione".
    enum class FieldNames { Given, FromQuery };

    // Tables. createTable assigns the ids of the table, fields and indexes.
    qint64 createTable(TableInfo table, FieldNames names = FieldNames::Given);
    // A new table in an attached file (SELECT ... INTO ... IN 'file').
    void createTableIn(const QString& schema, TableInfo table, FieldNames names = FieldNames::Given);
    void dropTable(const QString& name);
    void renameTable(qint64 tableId, const QString& newName);
    // Applies `edit` to a copy of the table and makes the file follow.
    void changeTable(qint64 tableId, const std::function<void(TableInfo&)>& edit);

    // Fields. Without a given ordinal the field goes after the existing ones.
    qint64 appendField(qint64 tableId, FieldInfo field, bool ordinalGiven);
    void deleteField(qint64 tableId, const QString& fieldName);
    // Renames a field and its mentions in indexes and relations.
    void renameField(qint64 tableId, qint64 fieldId, const QString& newName);

    qint64 appendIndex(qint64 tableId, IndexInfo index);
    void deleteIndex(qint64 tableId, const QString& indexName);

    qint64 createQuery(const QString& name, const QString& sql);
    void setQuerySql(qint64 queryId, const QString& sql);
    void renameQuery(qint64 queryId, const QString& newName);
    void dropQuery(const QString& name);

    qint64 createRelation(RelationInfo relation);
    void dropRelation(const QString& name);

    void setProperties(const PropertyOwner& owner, const QList<PropertyInfo>& properties);

    // The SQLite expression of a field's DefaultValue; empty when there is
    // none or it is not a constant the file can hold. A bare word given to a
    // text field is that text, as the engine reads it.
    QString defaultSql(const FieldInfo& field) const;
    // The general reading of a default's expression (without its "="): its
    // translation, when SQLite takes that as a constant; else empty.
    QString translatedDefault(const QString& expr) const;

private:
    void validate(const TableInfo& table, const Catalog& catalog, qint64 ignoreId,
                  FieldNames names = FieldNames::Given) const;
    void assignIds(TableInfo& table, Catalog& catalog) const;
    void build(const QString& schema, const TableInfo& table) const;
    void rebuild(const TableInfo& before, const TableInfo& after) const;
    void applyIndexChanges(const TableInfo& before, const TableInfo& after) const;
    void checkNoNullKeys(const QString& schema, const TableInfo& table, const IndexInfo& index) const;
    bool sameColumn(const FieldInfo& a, const FieldInfo& b) const;
    // Writes `after` over `before` (file, catalogue tables, cache, views);
    // commitTable does it as a change of its own.
    void commitTable(const TableInfo& before, TableInfo after);
    void writeTable(const TableInfo& before, TableInfo after);
    void forgetProperties(const TableInfo& table);
    TableInfo& tableOrThrow(qint64 tableId);
    // Runs one change in a savepoint; after a failure the savepoint is rolled
    // back first and the catalogue cache read again.
    void change(const std::function<void()>& body);

    DbCore& core_;
};

}  // namespace kl::db
