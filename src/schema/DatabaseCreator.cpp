#include "schema/DatabaseCreator.h"

#include "platform/db/Database.h"
#include "platform/db/Transaction.h"

namespace kl::schema {

namespace {

std::shared_ptr<Field> makeField(kl::TableDef& owner, const FieldDef& def) {
    auto field = owner.createField(def.name, def.type, def.type == Text ? def.size : 0);
    field->setRequired(def.required);
    if (def.type == Text || def.type == Memo) field->setAllowZeroLength(def.allowZeroLength);
    if (!def.defaultValue.isEmpty()) field->setDefaultValue(Variant(def.defaultValue));
    if (def.autoIncrement) field->setAttributes(fieldAttr::AutoIncrement);
    return field;
}

std::shared_ptr<Index> makeIndex(kl::TableDef& owner, const IndexDef& def) {
    auto index = owner.createIndex(def.name);
    Fields fields = index->fields();
    for (const QString& name : def.fields) fields.append(index->createField(name));
    index->setPrimary(def.primary);
    index->setUnique(def.unique);
    index->setIgnoreNulls(def.ignoreNulls);
    return index;
}

void createTable(Database& db, const schema::TableDef& def) {
    auto table = db.createTableDef(def.name);
    Fields fields = table->fields();
    for (const FieldDef& f : def.fields) fields.append(makeField(*table, f));
    Indexes indexes = table->indexes();
    for (const IndexDef& i : def.indexes) indexes.append(makeIndex(*table, i));
    db.tableDefs().append(table);
}

void createRelation(Database& db, const RelationDef& def) {
    auto relation = db.createRelation(def.name, def.table, def.foreignTable, int(def.attributes));
    Fields fields = relation->fields();
    for (const auto& [name, foreignName] : def.fields) {
        auto field = relation->createField(name);
        field->setForeignName(foreignName);
        fields.append(field);
    }
    db.relations().append(relation);
}

}  // namespace

void applyDefinition(Database& db, const DatabaseDef& def) {
    Transaction transaction(db);
    for (const schema::TableDef& t : def.tables) createTable(db, t);
    for (const RelationDef& r : def.relations) createRelation(db, r);
    for (const QueryDef& q : def.queries) db.createQueryDef(q.name, q.sql);
    transaction.commit();
}

void appendTableThenIndexes(Database& db, const TableDef& def) {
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
    Indexes indexes = tables[def.name]->indexes();
    for (const IndexDef& i : def.indexes) indexes.append(makeIndex(*tables[def.name], i));
    tables.refresh();
}

void createDatabase(const QString& path, const QString& password, const DatabaseDef& def) {
    auto db = Database::create(path, password);
    applyDefinition(*db, def);
    db->close();
}

void createInstalledDatabase(const QString& path, const QString& password) {
    createDatabase(path, password, installedDatabase());
}

void createReceiptsDatabase(const QString& path, const QString& password) {
    createDatabase(path, password, receiptsDatabase());
}

}  // namespace kl::schema
