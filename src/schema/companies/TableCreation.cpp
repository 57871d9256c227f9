#include "schema/companies/TableCreation.h"

#include "platform/db/Database.h"
#include "platform/db/Transaction.h"

namespace kl::schema::companies {

FieldDef newText(const QString& name, int size) { return {name, Text, size, false, false, {}, false}; }

FieldDef newMemo(const QString& name) { return {name, Memo, 0, false, false, {}, false}; }

IndexDef keyID(const QStringList& fields) { return {QStringLiteral("ID"), fields, true, false, false}; }

TableDef layout(const QString& name, QList<FieldDef> fields, const QStringList& key) {
    TableDef table{name, std::move(fields), {}};
    if (!key.isEmpty()) table.indexes << keyID(key);
    return table;
}

bool tableExistsIgnoringCase(Database& db, const QString& name) {
    TableDefs tables = db.tableDefs();
    tables.refresh();
    const QString wanted = name.toUpper();
    for (const auto& table : tables) {
        if (table->name().toUpper() == wanted) return true;
    }
    return false;
}

namespace creation_detail {

// Appends the table with its fields, then fetches it again by name and
// appends its index, as the engine's object model is driven.
void appendTable(Database& db, const TableDef& def) {
    auto table = db.createTableDef(def.name);
    Fields fields = table->fields();
    for (const FieldDef& f : def.fields) {
        auto field = table->createField(f.name, f.type, f.type == Text ? f.size : 0);
        field->setRequired(f.required);
        if (f.type == Text || f.type == Memo) field->setAllowZeroLength(f.allowZeroLength);
        fields.append(field);
    }
    TableDefs tables = db.tableDefs();
    tables.append(table);
    if (def.indexes.isEmpty()) return;
    tables.refresh();
    auto stored = tables[def.name];
    Indexes indexes = stored->indexes();
    for (const IndexDef& i : def.indexes) {
        auto index = stored->createIndex(i.name);
        Fields keyFields = index->fields();
        for (const QString& name : i.fields) keyFields.append(index->createField(name));
        index->setPrimary(i.primary);
        if (i.unique) index->setUnique(true);
        indexes.append(index);
    }
}

}  // namespace creation_detail

void createTables(Database& db, const QList<TableDef>& tables) {
    Transaction transaction(db);
    for (const TableDef& table : tables) creation_detail::appendTable(db, table);
    transaction.commit();
}

void createMissingOfGroup(Database& db, const QList<TableDef>& tables) {
    QList<TableDef> missing;
    for (const TableDef& table : tables) {
        if (!tableExistsIgnoringCase(db, table.name)) missing << table;
    }
    createTables(db, missing);
}

void createWhenMissing(Database& db, const TableDef& table) {
    if (tableExistsIgnoringCase(db, table.name)) return;
    createTables(db, {table});
}

}  // namespace kl::schema::companies
