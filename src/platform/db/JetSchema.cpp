#include "platform/db/JetSchema.h"

#include "platform/db/DbCore.h"
#include "platform/db/FieldTypes.h"
#include "platform/db/SchemaSql.h"
#include "platform/db/SqlStatement.h"

namespace kl::db {

QPair<QString, QString> JetSchema::split(const QString& name) const {
    const int dot = name.indexOf(QLatin1Char('.'));
    if (dot > 0 && core_.isAttachedAlias(name.left(dot))) return {name.left(dot), name.mid(dot + 1)};
    return {QStringLiteral("main"), name};
}

const TableInfo* JetSchema::tableIn(const Catalog* c, const QString& name) const {
    if (!c) return nullptr;
    // Another file's catalogue is read again when that file is attached again.
    if (c != &core_.catalog()) return c->table(name);
    LastTable& last = lastTable_;
    // Kept only while the catalogue stands as it was: the same tables, where
    // they were, and no change of the schema since.
    if (last.catalog == c && last.tables == c->tables.constData() && last.count == c->tables.size() &&
        last.generation == core_.schemaGeneration() && last.name == name &&
        (!last.table || last.table->name.constData() == last.tableName))
        return last.table;
    const TableInfo* t = c->table(name);
    last = LastTable{c,
                     name,
                     t,
                     c->tables.constData(),
                     c->tables.size(),
                     core_.schemaGeneration(),
                     t ? t->name.constData() : nullptr};
    return t;
}

const Catalog* JetSchema::catalogOf(const QString& schema) const {
    if (sameName(schema, QStringLiteral("main"))) return &core_.catalog();
    readOtherFiles_ = true;
    const QString key = schema.toLower();
    if (!attachedCatalogs_.contains(key)) {
        const CatalogStore store = core_.store(schema);
        attachedCatalogs_.insert(key, store.present() ? std::optional<Catalog>(store.load()) : std::nullopt);
    }
    const auto& c = attachedCatalogs_[key];
    return c ? &*c : nullptr;
}

const FieldInfo* JetSchema::fieldIn(const QString& schema, const QString& table, const QString& column) const {
    const Catalog* c = catalogOf(schema.isEmpty() ? QStringLiteral("main") : schema);
    const TableInfo* t = tableIn(c, table);
    return t ? t->field(column) : nullptr;
}

std::optional<FieldInfo> JetSchema::fieldOf(const QString& schema, const QString& table, const QString& column) const {
    const FieldInfo* f = fieldIn(schema, table, column);
    return f ? std::optional<FieldInfo>(*f) : std::nullopt;
}

QStringList JetSchema::viewColumns(const QString& schema, const QString& view) const {
    if (sameName(schema, QStringLiteral("main"))) {
        QStringList names;
        if (const auto columns = core_.viewColumns(view)) {
            for (const auto& c : *columns) names << c.name;
        }
        return names;
    }
    readOtherFiles_ = true;
    try {
        SqlStatement st(core_.handle(), QStringLiteral("SELECT * FROM ") + qualified(schema, view));
        QStringList names;
        for (int i = 0; i < st.columnCount(); ++i) names << st.columnName(i);
        return names;
    } catch (const AppError&) {
        return {};
    }
}

QStringList JetSchema::columnsOf(const QString& tableOrQuery) const {
    const auto [schema, name] = split(tableOrQuery);
    const Catalog* c = catalogOf(schema);
    if (c) {
        if (const TableInfo* t = tableIn(c, name))
            return c == &core_.catalog() ? core_.fieldNamesOf(*t) : t->fieldNames();
        if (const QueryInfo* q = c->query(name)) return viewColumns(schema, q->name);
        return {};
    }
    return viewColumns(schema, name);  // a file without our catalogue
}

bool JetSchema::exists(const QString& tableOrQuery) const {
    const auto [schema, name] = split(tableOrQuery);
    const Catalog* c = catalogOf(schema);
    return c ? c->nameTaken(name) : !viewColumns(schema, name).isEmpty();
}

QString JetSchema::attach(const QString& filePath) {
    readOtherFiles_ = true;
    const QString alias = core_.attach(filePath);
    attachedCatalogs_.remove(alias.toLower());
    return alias;
}

QString JetSchema::columnType(const QString& tableOrQuery, const QString& column) const {
    const auto [schema, name] = split(tableOrQuery);
    if (const FieldInfo* f = fieldIn(schema, name, column)) return canonicalTypeName(f->type, f->autoIncrement);
    const Catalog* c = catalogOf(schema);
    if (!c || !c->query(name)) return {};
    const auto typeOf = [&](const QString& originSchema, const QString& originTable, const QString& originColumn,
                            const QString& declared) {
        if (auto f = fieldOf(originSchema, originTable, originColumn))
            return canonicalTypeName(f->type, f->autoIncrement);
        bool counter = false;
        const int type = typeFromDeclared(declared, nullptr, &counter);
        return type ? canonicalTypeName(type, counter) : QString();
    };
    if (sameName(schema, QStringLiteral("main"))) {
        if (const auto columns = core_.viewColumns(name)) {
            for (const auto& v : *columns) {
                if (sameName(v.name, column))
                    return typeOf(v.originSchema, v.originTable, v.originColumn, v.declaredType);
            }
        }
        return {};
    }
    try {
        SqlStatement st(core_.handle(), QStringLiteral("SELECT * FROM ") + qualified(schema, name));
        for (int i = 0; i < st.columnCount(); ++i) {
            if (!sameName(st.columnName(i), column)) continue;
            if (auto f = fieldOf(st.originSchema(i), st.originTable(i), st.originColumn(i))) {
                return canonicalTypeName(f->type, f->autoIncrement);
            }
            bool counter = false;
            const int type = typeFromDeclared(st.declaredType(i), nullptr, &counter);
            return type ? canonicalTypeName(type, counter) : QString();
        }
    } catch (const AppError&) {
    }
    return {};
}

std::shared_ptr<const void> JetSchema::learnt(const QString& key) const {
    if (readOtherFiles_) return nullptr;
    return core_.translatorLearnt().value(key);
}

void JetSchema::learn(const QString& key, std::shared_ptr<const void> what) const {
    if (!readOtherFiles_) core_.translatorLearnt().insert(key, std::move(what));
}

QString JetSchema::storedQueryText(const QString& query) const {
    const auto [schema, name] = split(query);
    const Catalog* c = catalogOf(schema);
    const QueryInfo* q = c ? c->query(name) : nullptr;
    return q ? q->sql : QString();
}

}  // namespace kl::db
