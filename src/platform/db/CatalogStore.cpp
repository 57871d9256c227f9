#include "platform/db/CatalogStore.h"

#include "platform/db/SqlStatement.h"
#include "platform/db/ValueRules.h"

#include <QHash>

namespace kl::db {

namespace {

const char* const kSchema[] = {
    "CREATE TABLE %1.__kl_info (key TEXT PRIMARY KEY, value)",
    "CREATE TABLE %1.__kl_tables (id INTEGER PRIMARY KEY, name TEXT NOT NULL, attributes INTEGER,"
    " validation_rule TEXT, validation_text TEXT, created REAL, updated REAL)",
    "CREATE TABLE %1.__kl_fields (id INTEGER PRIMARY KEY, table_id INTEGER NOT NULL,"
    " name TEXT NOT NULL, ordinal INTEGER, type INTEGER, size INTEGER, required INTEGER,"
    " allow_zero_length INTEGER, auto_increment INTEGER, default_value TEXT,"
    " validation_rule TEXT, validation_text TEXT)",
    "CREATE TABLE %1.__kl_indexes (id INTEGER PRIMARY KEY, table_id INTEGER NOT NULL,"
    " name TEXT NOT NULL, is_primary INTEGER, is_unique INTEGER, ignore_nulls INTEGER,"
    " is_required INTEGER, is_foreign INTEGER, is_clustered INTEGER)",
    "CREATE TABLE %1.__kl_index_columns (index_id INTEGER NOT NULL, position INTEGER,"
    " name TEXT NOT NULL, descending INTEGER)",
    "CREATE TABLE %1.__kl_queries (id INTEGER PRIMARY KEY, name TEXT NOT NULL, sql TEXT,"
    " created REAL, updated REAL)",
    "CREATE TABLE %1.__kl_relations (id INTEGER PRIMARY KEY, name TEXT NOT NULL,"
    " table_name TEXT, foreign_table TEXT, attributes INTEGER)",
    "CREATE TABLE %1.__kl_relation_fields (relation_id INTEGER NOT NULL, position INTEGER,"
    " name TEXT, foreign_name TEXT)",
    "CREATE TABLE %1.__kl_properties (owner_kind TEXT NOT NULL, owner_id INTEGER NOT NULL,"
    " position INTEGER, name TEXT NOT NULL, type INTEGER, value)",
};

Variant boolValue(bool b) { return Variant(b ? 1 : 0); }
Variant textValue(const QString& s) { return Variant(s); }

}  // namespace

CatalogStore::CatalogStore(sqlite3* db, QString schema) : db_(db), schema_(std::move(schema)) {}

QString CatalogStore::t(const char* table) const {
    return QStringLiteral("\"%1\".%2").arg(schema_, QLatin1String(table));
}

bool CatalogStore::isCatalogTable(const QString& name) {
    return name.startsWith(QLatin1String("__kl_"), Qt::CaseInsensitive);
}

bool CatalogStore::present() const {
    const Variant v =
        queryScalar(db_,
                    QStringLiteral("SELECT count(*) FROM \"%1\".sqlite_master WHERE type='table' AND name='__kl_info'")
                        .arg(schema_));
    return v.integerValue() > 0;
}

void CatalogStore::create() const {
    for (const char* sql : kSchema) execSql(db_, QString::fromLatin1(sql).arg(QStringLiteral("\"%1\"").arg(schema_)));
    saveNextId(1);
}

Variant CatalogStore::info(const QString& key) const {
    return queryScalar(db_, QStringLiteral("SELECT value FROM %1 WHERE key = ?").arg(t("__kl_info")), {key});
}

void CatalogStore::setInfo(const QString& key, const Variant& value) const {
    SqlStatement st(db_, QStringLiteral("INSERT OR REPLACE INTO %1 (key, value) VALUES (?, ?)").arg(t("__kl_info")));
    st.bindAll({key, value});
    st.run();
}

void CatalogStore::saveNextId(qint64 nextId) const { setInfo(QStringLiteral("next_id"), Variant(nextId)); }

Catalog CatalogStore::load() const {
    Catalog c;
    c.nextId = info(QStringLiteral("next_id")).integerValue();
    QHash<qint64, int> tableAt;
    {
        SqlStatement st(db_, QStringLiteral("SELECT id, name, attributes, validation_rule, validation_text,"
                                            " created, updated FROM %1 ORDER BY id")
                                 .arg(t("__kl_tables")));
        while (st.step()) {
            TableInfo ti;
            ti.id = st.int64(0);
            ti.name = st.text(1);
            ti.attributes = int(st.int64(2));
            ti.validationRule = st.text(3);
            ti.validationText = st.text(4);
            ti.created = st.real(5);
            ti.updated = st.real(6);
            tableAt.insert(ti.id, int(c.tables.size()));
            c.tables << ti;
        }
    }
    {
        SqlStatement st(db_, QStringLiteral("SELECT id, table_id, name, ordinal, type, size, required,"
                                            " allow_zero_length, auto_increment, default_value,"
                                            " validation_rule, validation_text FROM %1"
                                            " ORDER BY table_id, ordinal, id")
                                 .arg(t("__kl_fields")));
        while (st.step()) {
            FieldInfo f;
            f.id = st.int64(0);
            f.name = st.text(2);
            f.ordinal = int(st.int64(3));
            f.type = int(st.int64(4));
            f.size = int(st.int64(5));
            f.required = st.int64(6) != 0;
            f.allowZeroLength = st.int64(7) != 0;
            f.autoIncrement = st.int64(8) != 0;
            f.defaultValue = st.text(9);
            f.validationRule = st.text(10);
            f.validationText = st.text(11);
            if (tableAt.contains(st.int64(1))) c.tables[tableAt[st.int64(1)]].fields << f;
        }
    }
    QHash<qint64, QPair<int, int>> indexAt;
    {
        SqlStatement st(db_, QStringLiteral("SELECT id, table_id, name, is_primary, is_unique, ignore_nulls,"
                                            " is_required, is_foreign, is_clustered FROM %1 ORDER BY id")
                                 .arg(t("__kl_indexes")));
        while (st.step()) {
            IndexInfo ix;
            ix.id = st.int64(0);
            ix.name = st.text(2);
            ix.primary = st.int64(3) != 0;
            ix.unique = st.int64(4) != 0;
            ix.ignoreNulls = st.int64(5) != 0;
            ix.required = st.int64(6) != 0;
            ix.foreign = st.int64(7) != 0;
            ix.clustered = st.int64(8) != 0;
            if (!tableAt.contains(st.int64(1))) continue;
            auto& indexes = c.tables[tableAt[st.int64(1)]].indexes;
            indexAt.insert(ix.id, {tableAt[st.int64(1)], int(indexes.size())});
            indexes << ix;
        }
    }
    {
        SqlStatement st(db_, QStringLiteral("SELECT index_id, name, descending FROM %1 ORDER BY index_id, position")
                                 .arg(t("__kl_index_columns")));
        while (st.step()) {
            if (!indexAt.contains(st.int64(0))) continue;
            const auto at = indexAt[st.int64(0)];
            c.tables[at.first].indexes[at.second].columns << IndexColumn{st.text(1), st.int64(2) != 0};
        }
    }
    {
        SqlStatement st(db_, QStringLiteral("SELECT id, name, sql, created, updated FROM %1 ORDER BY id")
                                 .arg(t("__kl_queries")));
        while (st.step()) c.queries << QueryInfo{st.int64(0), st.text(1), st.text(2), st.real(3), st.real(4)};
    }
    QHash<qint64, int> relationAt;
    {
        SqlStatement st(db_,
                        QStringLiteral("SELECT id, name, table_name, foreign_table, attributes FROM %1 ORDER BY id")
                            .arg(t("__kl_relations")));
        while (st.step()) {
            relationAt.insert(st.int64(0), int(c.relations.size()));
            c.relations << RelationInfo{st.int64(0), st.text(1), st.text(2), st.text(3), int(st.int64(4)), {}};
        }
    }
    {
        SqlStatement st(db_,
                        QStringLiteral("SELECT relation_id, name, foreign_name FROM %1 ORDER BY relation_id, position")
                            .arg(t("__kl_relation_fields")));
        while (st.step()) {
            if (relationAt.contains(st.int64(0))) {
                c.relations[relationAt[st.int64(0)]].fields << RelationField{st.text(1), st.text(2)};
            }
        }
    }
    {
        SqlStatement st(db_, QStringLiteral("SELECT owner_kind, owner_id, name, type, value FROM %1"
                                            " ORDER BY owner_kind, owner_id, position")
                                 .arg(t("__kl_properties")));
        while (st.step()) {
            const PropertyOwner owner{char(st.text(0).at(0).toLatin1()), st.int64(1)};
            const int type = int(st.int64(3));
            c.properties[owner.key()] << PropertyInfo{st.text(2), type, readColumn(st, 4, type)};
        }
    }
    return c;
}

void CatalogStore::deleteFieldsAndIndexes(qint64 tableId) const {
    {
        SqlStatement st(db_, QStringLiteral("DELETE FROM %1 WHERE index_id IN (SELECT id FROM %2 WHERE table_id = ?)")
                                 .arg(t("__kl_index_columns"), t("__kl_indexes")));
        st.bind(1, Variant(tableId));
        st.run();
    }
    for (const char* table : {"__kl_indexes", "__kl_fields"}) {
        SqlStatement st(db_, QStringLiteral("DELETE FROM %1 WHERE table_id = ?").arg(t(table)));
        st.bind(1, Variant(tableId));
        st.run();
    }
}

void CatalogStore::saveTable(const TableInfo& ti) const {
    deleteFieldsAndIndexes(ti.id);
    insertTable(ti);
}

void CatalogStore::insertTable(const TableInfo& ti) const {
    {
        SqlStatement st(db_, QStringLiteral("INSERT OR REPLACE INTO %1 (id, name, attributes, validation_rule,"
                                            " validation_text, created, updated) VALUES (?,?,?,?,?,?,?)")
                                 .arg(t("__kl_tables")));
        st.bindAll({Variant(ti.id), ti.name, ti.attributes, textValue(ti.validationRule), textValue(ti.validationText),
                    ti.created, ti.updated});
        st.run();
    }
    SqlStatement fields(db_, QStringLiteral("INSERT INTO %1 (id, table_id, name, ordinal, type, size, required,"
                                            " allow_zero_length, auto_increment, default_value,"
                                            " validation_rule, validation_text) VALUES (?,?,?,?,?,?,?,?,?,?,?,?)")
                                 .arg(t("__kl_fields")));
    for (const auto& f : ti.fields) {
        fields.bindAll({Variant(f.id), Variant(ti.id), f.name, f.ordinal, f.type, f.size, boolValue(f.required),
                        boolValue(f.allowZeroLength), boolValue(f.autoIncrement), textValue(f.defaultValue),
                        textValue(f.validationRule), textValue(f.validationText)});
        fields.run();
        fields.reset();
    }
    // A table without indexes, as a made table is, prepares no statement for them.
    if (ti.indexes.isEmpty()) return;
    SqlStatement indexes(db_, QStringLiteral("INSERT INTO %1 (id, table_id, name, is_primary, is_unique,"
                                             " ignore_nulls, is_required, is_foreign, is_clustered)"
                                             " VALUES (?,?,?,?,?,?,?,?,?)")
                                  .arg(t("__kl_indexes")));
    SqlStatement columns(db_, QStringLiteral("INSERT INTO %1 (index_id, position, name, descending) VALUES (?,?,?,?)")
                                  .arg(t("__kl_index_columns")));
    for (const auto& ix : ti.indexes) {
        indexes.bindAll({Variant(ix.id), Variant(ti.id), ix.name, boolValue(ix.primary), boolValue(ix.unique),
                         boolValue(ix.ignoreNulls), boolValue(ix.required), boolValue(ix.foreign),
                         boolValue(ix.clustered)});
        indexes.run();
        indexes.reset();
        for (int i = 0; i < ix.columns.size(); ++i) {
            columns.bindAll({Variant(ix.id), i, ix.columns[i].name, boolValue(ix.columns[i].descending)});
            columns.run();
            columns.reset();
        }
    }
}

void CatalogStore::deleteTable(qint64 tableId) const {
    deleteFieldsAndIndexes(tableId);
    SqlStatement st(db_, QStringLiteral("DELETE FROM %1 WHERE id = ?").arg(t("__kl_tables")));
    st.bind(1, Variant(tableId));
    st.run();
}

void CatalogStore::saveQuery(const QueryInfo& q) const {
    SqlStatement st(db_,
                    QStringLiteral("INSERT OR REPLACE INTO %1 (id, name, sql, created, updated) VALUES (?,?,?,?,?)")
                        .arg(t("__kl_queries")));
    st.bindAll({Variant(q.id), q.name, textValue(q.sql), q.created, q.updated});
    st.run();
}

void CatalogStore::deleteQuery(qint64 queryId) const {
    SqlStatement st(db_, QStringLiteral("DELETE FROM %1 WHERE id = ?").arg(t("__kl_queries")));
    st.bind(1, Variant(queryId));
    st.run();
}

void CatalogStore::saveRelation(const RelationInfo& r) const {
    deleteRelation(r.id);
    {
        SqlStatement st(db_, QStringLiteral("INSERT INTO %1 (id, name, table_name, foreign_table, attributes)"
                                            " VALUES (?,?,?,?,?)")
                                 .arg(t("__kl_relations")));
        st.bindAll({Variant(r.id), r.name, r.table, r.foreignTable, r.attributes});
        st.run();
    }
    SqlStatement st(db_, QStringLiteral("INSERT INTO %1 (relation_id, position, name, foreign_name) VALUES (?,?,?,?)")
                             .arg(t("__kl_relation_fields")));
    for (int i = 0; i < r.fields.size(); ++i) {
        st.bindAll({Variant(r.id), i, r.fields[i].name, r.fields[i].foreignName});
        st.run();
        st.reset();
    }
}

void CatalogStore::deleteRelation(qint64 relationId) const {
    const QString statements[] = {
        QStringLiteral("DELETE FROM %1 WHERE relation_id = ?").arg(t("__kl_relation_fields")),
        QStringLiteral("DELETE FROM %1 WHERE id = ?").arg(t("__kl_relations")),
    };
    for (const QString& sql : statements) {
        SqlStatement st(db_, sql);
        st.bind(1, Variant(relationId));
        st.run();
    }
}

void CatalogStore::saveProperties(const PropertyOwner& owner, const QList<PropertyInfo>& properties) const {
    {
        SqlStatement st(db_, QStringLiteral("DELETE FROM %1 WHERE owner_kind = ? AND owner_id = ?")
                                 .arg(t("__kl_properties")));
        st.bindAll({QString(QChar(owner.kind)), Variant(owner.id)});
        st.run();
    }
    SqlStatement st(db_, QStringLiteral("INSERT INTO %1 (owner_kind, owner_id, position, name, type, value)"
                                        " VALUES (?,?,?,?,?,?)")
                             .arg(t("__kl_properties")));
    for (int i = 0; i < properties.size(); ++i) {
        st.bindAll({QString(QChar(owner.kind)), Variant(owner.id), i, properties[i].name, properties[i].type,
                    properties[i].value});
        st.run();
        st.reset();
    }
}

}  // namespace kl::db
