#include "platform/db/DdlApplier.h"

#include "platform/db/DbCore.h"
#include "platform/db/DbErrors.h"
#include "platform/db/FieldTypes.h"
#include "platform/db/SchemaEditor.h"

namespace kl::db {

namespace {

FieldInfo fieldOf(const jet::ColumnDdl& c) {
    FieldInfo f;
    f.name = c.name;
    f.type = typeFromCanonical(c.type, &f.autoIncrement);
    if (f.type == 0) raiseDbError(dberr::InvalidFieldType);
    f.size = f.type == dbType::Text ? (c.size > 0 ? c.size : DefaultTextSize) : 0;
    f.required = c.notNull;
    f.allowZeroLength = isTextType(f.type);
    return f;
}

IndexInfo indexOf(const QString& name, const QStringList& columns, const QList<bool>& descending) {
    IndexInfo ix;
    ix.name = name;
    for (int i = 0; i < columns.size(); ++i)
        ix.columns << IndexColumn{columns[i], i < descending.size() && descending[i]};
    return ix;
}

// The indexes a column's own PRIMARY KEY / UNIQUE stand for.
QList<IndexInfo> columnIndexes(const jet::ColumnDdl& c) {
    QList<IndexInfo> found;
    if (c.primaryKey) {
        IndexInfo ix = indexOf(QStringLiteral("PrimaryKey"), {c.name}, {});
        ix.primary = ix.unique = true;
        found << ix;
    } else if (c.unique) {
        IndexInfo ix = indexOf(c.name, {c.name}, {});
        ix.unique = true;
        found << ix;
    }
    return found;
}

bool isForeignKey(const jet::ConstraintDdl& c) { return !c.refTable.isEmpty(); }

IndexInfo constraintIndex(const jet::ConstraintDdl& c) {
    IndexInfo ix = indexOf(c.name.isEmpty() ? QStringLiteral("PrimaryKey") : c.name, c.columns, {});
    ix.primary = c.primary;
    ix.unique = c.unique || c.primary;
    return ix;
}

RelationInfo constraintRelation(const QString& table, const jet::ConstraintDdl& c) {
    RelationInfo r;
    r.name = c.name.isEmpty() ? c.refTable + table : c.name;
    r.table = c.refTable;
    r.foreignTable = table;
    for (int i = 0; i < c.columns.size(); ++i) {
        r.fields << RelationField{i < c.refColumns.size() ? c.refColumns[i] : c.columns[i], c.columns[i]};
    }
    return r;
}

const TableInfo& existingTable(DbCore& core, const QString& name) {
    const TableInfo* t = core.catalog().table(name);
    if (!t) raiseDbError(dberr::TableDoesNotExist, name);
    return *t;
}

void createTable(DbCore& core, const jet::Ddl& ddl) {
    TableInfo table;
    table.name = ddl.table;
    for (int i = 0; i < ddl.columns.size(); ++i) {
        FieldInfo f = fieldOf(ddl.columns[i]);
        f.ordinal = i;
        table.fields << f;
        table.indexes << columnIndexes(ddl.columns[i]);
    }
    QList<RelationInfo> relations;
    for (const auto& c : ddl.constraints) {
        if (isForeignKey(c))
            relations << constraintRelation(ddl.table, c);
        else
            table.indexes << constraintIndex(c);
    }
    SchemaEditor editor(core);
    editor.createTable(table);
    for (const auto& r : relations) editor.createRelation(r);
}

void addConstraints(DbCore& core, const jet::Ddl& ddl) {
    SchemaEditor editor(core);
    const qint64 tableId = existingTable(core, ddl.table).id;
    for (const auto& c : ddl.constraints) {
        if (isForeignKey(c))
            editor.createRelation(constraintRelation(ddl.table, c));
        else
            editor.appendIndex(tableId, constraintIndex(c));
    }
}

void dropConstraint(DbCore& core, const jet::Ddl& ddl) {
    const TableInfo& table = existingTable(core, ddl.table);
    QString name = ddl.indexName;
    if (name.isEmpty() && !ddl.constraints.isEmpty()) name = ddl.constraints.first().name;
    SchemaEditor editor(core);
    if (table.indexIndex(name) >= 0)
        editor.deleteIndex(table.id, name);
    else if (core.catalog().relation(name))
        editor.dropRelation(name);
    else
        raiseDbError(dberr::TableDoesNotExist, name);
}

void alterColumn(DbCore& core, const jet::Ddl& ddl) {
    if (ddl.columns.isEmpty()) raiseDbError(dberr::InvalidOperation);
    const TableInfo& table = existingTable(core, ddl.table);
    const FieldInfo wanted = fieldOf(ddl.columns.first());
    const FieldInfo* current = table.field(wanted.name);
    if (!current) raiseDbError(dberr::ItemNotFound);
    const qint64 fieldId = current->id;
    SchemaEditor(core).changeTable(table.id, [&](TableInfo& t) {
        for (auto& f : t.fields) {
            if (f.id != fieldId) continue;
            f.type = wanted.type;
            f.size = wanted.size;
            f.autoIncrement = wanted.autoIncrement;
            f.required = wanted.required;
        }
    });
}

void alterTable(DbCore& core, const jet::Ddl& ddl) {
    const QString action = ddl.alterAction.toUpper();
    SchemaEditor editor(core);
    if (action == QLatin1String("ADD")) {
        const qint64 tableId = existingTable(core, ddl.table).id;
        for (const auto& c : ddl.columns) {
            editor.appendField(tableId, fieldOf(c), false);
            for (const auto& ix : columnIndexes(c)) editor.appendIndex(tableId, ix);
        }
        if (!ddl.constraints.isEmpty()) addConstraints(core, ddl);
    } else if (action == QLatin1String("DROP")) {
        const qint64 tableId = existingTable(core, ddl.table).id;
        for (const auto& c : ddl.columns) editor.deleteField(tableId, c.name);
    } else if (action == QLatin1String("ALTER")) {
        alterColumn(core, ddl);
    } else if (action == QLatin1String("ADD CONSTRAINT")) {
        addConstraints(core, ddl);
    } else if (action == QLatin1String("DROP CONSTRAINT")) {
        dropConstraint(core, ddl);
    } else {
        raiseDbError(dberr::InvalidOperation);
    }
}

void createIndex(DbCore& core, const jet::Ddl& ddl) {
    const qint64 tableId = existingTable(core, ddl.table).id;
    IndexInfo ix = indexOf(ddl.indexName, ddl.indexColumns, ddl.indexDescending);
    ix.primary = ddl.primary;
    ix.unique = ddl.unique || ddl.primary;
    ix.ignoreNulls = ddl.ignoreNulls;
    ix.required = ddl.disallowNull;
    SchemaEditor(core).appendIndex(tableId, ix);
}

}  // namespace

void applyDdl(DbCore& core, jet::StatementKind kind, const jet::Ddl& ddl) {
    switch (kind) {
    case jet::StatementKind::CreateTable: createTable(core, ddl); break;
    case jet::StatementKind::AlterTable: alterTable(core, ddl); break;
    case jet::StatementKind::DropTable:
        existingTable(core, ddl.table);
        SchemaEditor(core).dropTable(ddl.table);
        break;
    case jet::StatementKind::CreateIndex: createIndex(core, ddl); break;
    case jet::StatementKind::DropIndex:
        SchemaEditor(core).deleteIndex(existingTable(core, ddl.table).id, ddl.indexName);
        break;
    default: raiseDbError(dberr::InvalidOperation);
    }
}

}  // namespace kl::db
