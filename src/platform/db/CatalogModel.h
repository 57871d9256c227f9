#pragma once

#include "platform/base/Variant.h"
#include "platform/db/DbConstants.h"

#include <QHash>
#include <QList>
#include <QString>

namespace kl::db {

// The catalogue of one database file as the program sees it: tables with
// their fields in order, indexes with their per-table names, stored queries
// with their original text, relations and custom properties. Kept in
// catalogue tables inside the file (CatalogStore) and cached in memory.
// Names compare ignoring letter case, as the engine resolves them.

bool sameName(const QString& a, const QString& b);

struct FieldInfo {
    qint64 id = 0;
    QString name;
    int type = dbType::Text;
    int size = 0;     // text length; 0 for other types
    int ordinal = 0;  // OrdinalPosition: fields are ordered by it, then by creation
    bool required = false;
    bool allowZeroLength = false;
    bool autoIncrement = false;
    QString defaultValue;  // the expression text, as the DefaultValue property holds it
    QString validationRule;
    QString validationText;
};

struct IndexColumn {
    QString name;
    bool descending = false;
};

struct IndexInfo {
    qint64 id = 0;
    QString name;
    QList<IndexColumn> columns;
    bool primary = false;
    bool unique = false;
    bool ignoreNulls = false;
    bool required = false;
    bool foreign = false;
    bool clustered = false;
    // Index names are per table here but per file in SQLite.
    QString sqliteName() const { return QStringLiteral("__kl_ix_%1").arg(id); }
    bool refusesNull() const { return primary || required; }
    bool coversField(const QString& field) const;
};

struct TableInfo {
    qint64 id = 0;
    QString name;
    QList<FieldInfo> fields;  // in column order
    QList<IndexInfo> indexes;
    int attributes = 0;
    QString validationRule;
    QString validationText;
    double created = 0;
    double updated = 0;

    int fieldIndex(const QString& field) const;  // -1 when absent
    const FieldInfo* field(const QString& field) const;
    FieldInfo* field(const QString& field);
    const FieldInfo* fieldById(qint64 fieldId) const;
    int indexIndex(const QString& index) const;
    const IndexInfo* primaryIndex() const;
    // Puts the fields in the engine's order: by ordinal, then by creation.
    void sortFields();
    QStringList fieldNames() const;
};

struct QueryInfo {
    qint64 id = 0;
    QString name;
    QString sql;
    double created = 0;
    double updated = 0;
};

struct RelationField {
    QString name;
    QString foreignName;
};

struct RelationInfo {
    qint64 id = 0;
    QString name;
    QString table;  // the primary table
    QString foreignTable;
    int attributes = 0;
    QList<RelationField> fields;
};

struct PropertyInfo {
    QString name;
    int type = dbType::Text;
    Variant value;
};

// Whose custom properties: 'D' database, 'T' table, 'F' field, 'I' index,
// 'Q' query, 'R' relation, with the object's id (0 for the database).
struct PropertyOwner {
    char kind = 'D';
    qint64 id = 0;
    QString key() const { return QStringLiteral("%1:%2").arg(kind).arg(id); }
};

struct Catalog {
    QList<TableInfo> tables;
    QList<QueryInfo> queries;
    QList<RelationInfo> relations;
    QHash<QString, QList<PropertyInfo>> properties;  // by PropertyOwner::key()
    qint64 nextId = 1;

    qint64 allocateId() { return nextId++; }

    TableInfo* table(const QString& name);
    const TableInfo* table(const QString& name) const;
    TableInfo* tableById(qint64 id);
    const TableInfo* tableById(qint64 id) const;
    QueryInfo* query(const QString& name);
    const QueryInfo* query(const QString& name) const;
    const QueryInfo* queryById(qint64 id) const;
    RelationInfo* relation(const QString& name);
    const RelationInfo* relation(const QString& name) const;
    const RelationInfo* relationById(qint64 id) const;
    // Tables and stored queries share one name space.
    bool nameTaken(const QString& name) const { return table(name) || query(name); }
    // Relations that name the table (as primary or foreign table), and those
    // that use one of its fields.
    QList<const RelationInfo*> relationsOf(const QString& table) const;
    bool fieldInRelation(const QString& table, const QString& field) const;
    QList<PropertyInfo>& propertiesOf(const PropertyOwner& owner) { return properties[owner.key()]; }
};

}  // namespace kl::db
