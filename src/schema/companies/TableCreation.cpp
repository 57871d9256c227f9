#include "schema/companies/TableCreation.h"

#include "platform/db/Database.h"
#include "platform/db/Transaction.h"
#include "schema/DatabaseCreator.h"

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
    const QString wanted = name.toUpper();
    for (const QString& table : db.tableNames()) {
        if (table.toUpper() == wanted) return true;
    }
    return false;
}

void createTables(Database& db, const QList<TableDef>& tables) {
    Transaction transaction(db);
    for (const TableDef& table : tables) appendTableThenIndexes(db, table);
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
