#pragma once

// Definitions of database structures as data: tables with their fields in
// their order, indexes, relations and stored queries. The installed local
// database and the sibling receipts database are described with these types
// (InstalledTables.cpp, InstalledQueries.cpp, ReceiptsTables.cpp,
// ReceiptsQueries.cpp) and created from them through the database layer
// (DatabaseCreator.h). The program, the tests and the sample folder script use
// the same definitions.

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

namespace kl::schema {

// Field type codes of the original engine's object model.
enum FieldType : int {
    Boolean = 1,
    Byte = 2,
    Integer = 3,
    Long = 4,
    Currency = 5,
    Single = 6,
    Double = 7,
    Date = 8,
    Text = 10,
    Memo = 12,
};

struct FieldDef {
    QString name;
    int type = Text;
    int size = 0;  // Text only: the maximum length
    bool required = false;
    bool allowZeroLength = false;  // Text and Memo only
    // DefaultValue as set through the object model: a literal value
    // (N, 0, False, an empty text given as ""), or empty for none.
    QString defaultValue;
    bool autoIncrement = false;  // Long counter

    // Builders, so that the data tables read as one line per field.
    FieldDef& req() {
        required = true;
        return *this;
    }
    FieldDef& zeroLength(bool allowed) {
        allowZeroLength = allowed;
        return *this;
    }
    FieldDef& def(const QString& value) {
        defaultValue = value;
        return *this;
    }
    FieldDef& counter() {
        autoIncrement = true;
        return *this;
    }
};

// Text fields allow the empty text unless the definition says otherwise:
// the loaders store trimmed downloaded texts, empty ones included.
inline FieldDef text(const QString& name, int size) { return {name, Text, size, false, true, {}, false}; }
inline FieldDef memo(const QString& name) { return {name, Memo, 0, false, true, {}, false}; }
// Yes/No fields hold -1 or 0 and start as 0 (No).
inline FieldDef boolean(const QString& name) {
    return {name, Boolean, 0, false, false, QStringLiteral("False"), false};
}
inline FieldDef byte(const QString& name) { return {name, Byte, 0, false, false, {}, false}; }
inline FieldDef integer(const QString& name) { return {name, Integer, 0, false, false, {}, false}; }
inline FieldDef longInt(const QString& name) { return {name, Long, 0, false, false, {}, false}; }
inline FieldDef currency(const QString& name) { return {name, Currency, 0, false, false, {}, false}; }
inline FieldDef single(const QString& name) { return {name, Single, 0, false, false, {}, false}; }
inline FieldDef dbl(const QString& name) { return {name, Double, 0, false, false, {}, false}; }
inline FieldDef date(const QString& name) { return {name, Date, 0, false, false, {}, false}; }

struct IndexDef {
    QString name;        // per table: "PrimaryKey", "ID", ...
    QStringList fields;  // in key order
    bool primary = false;
    bool unique = false;
    bool ignoreNulls = false;
};

inline IndexDef primaryKey(const QStringList& fields, const QString& name = QStringLiteral("PrimaryKey")) {
    return {name, fields, true, true, false};
}
inline IndexDef index(const QString& name, const QStringList& fields, bool unique = false) {
    return {name, fields, false, unique, false};
}

struct TableDef {
    QString name;
    QList<FieldDef> fields;  // in their ordinal order
    QList<IndexDef> indexes;

    QStringList fieldNames() const;
    const FieldDef* field(const QString& fieldName) const;  // case-insensitive; nullptr if absent
    const IndexDef* primaryIndex() const;                   // nullptr when the table has no key
};

// Relation attributes of the original engine's object model.
enum RelationAttribute : long {
    RelationUnique = 1,
    RelationDontEnforce = 2,
    RelationUpdateCascade = 256,
    RelationDeleteCascade = 4096,
    RelationLeft = 16777216,
    RelationRight = 33554432,
};

struct RelationDef {
    QString name;
    QString table;  // the primary (lookup) table
    QString foreignTable;
    QList<QPair<QString, QString>> fields;  // table field = foreign field, in order
    long attributes = 0;
};

struct QueryDef {
    QString name;
    QString sql;  // in the original engine's dialect
};

struct DatabaseDef {
    QList<TableDef> tables;
    QList<QueryDef> queries;
    QList<RelationDef> relations;

    const TableDef* table(const QString& name) const;  // case-insensitive
    const QueryDef* query(const QString& name) const;  // case-insensitive
};

// The local database as the installation brings it, before the structure
// upgrade run at start-up has added, widened or created anything.
QList<TableDef> installedTables();
QList<RelationDef> installedRelations();
QList<QueryDef> installedQueries();
const DatabaseDef& installedDatabase();

// The tables and stored queries of the sibling receipts database that this
// program reads and writes.
QList<TableDef> receiptsTables();
QList<QueryDef> receiptsQueries();
const DatabaseDef& receiptsDatabase();

}  // namespace kl::schema
