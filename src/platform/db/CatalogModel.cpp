#include "platform/db/CatalogModel.h"

#include "platform/base/SameText.h"

#include <algorithm>

namespace kl::db {

bool sameName(const QString& a, const QString& b) {
    // Letter case aside, names of other lengths differ.
    return a.size() == b.size() && sameTextIgnoringCase(a, b);
}

namespace {

template <typename List>
auto findByName(List& list, const QString& name) -> decltype(&list.first()) {
    for (auto& item : list) {
        if (sameName(item.name, name)) return &item;
    }
    return nullptr;
}

template <typename List>
auto findById(List& list, qint64 id) -> decltype(&list.first()) {
    for (auto& item : list) {
        if (item.id == id) return &item;
    }
    return nullptr;
}

}  // namespace

bool IndexInfo::coversField(const QString& field) const {
    return std::any_of(columns.begin(), columns.end(), [&](const IndexColumn& c) { return sameName(c.name, field); });
}

int TableInfo::fieldIndex(const QString& name) const {
    for (int i = 0; i < fields.size(); ++i) {
        if (sameName(fields[i].name, name)) return i;
    }
    return -1;
}

const FieldInfo* TableInfo::field(const QString& name) const {
    const int i = fieldIndex(name);
    return i < 0 ? nullptr : &fields[i];
}

FieldInfo* TableInfo::field(const QString& name) {
    const int i = fieldIndex(name);
    return i < 0 ? nullptr : &fields[i];
}

const FieldInfo* TableInfo::fieldById(qint64 fieldId) const { return findById(fields, fieldId); }

int TableInfo::indexIndex(const QString& name) const {
    for (int i = 0; i < indexes.size(); ++i) {
        if (sameName(indexes[i].name, name)) return i;
    }
    return -1;
}

const IndexInfo* TableInfo::primaryIndex() const {
    for (const auto& ix : indexes) {
        if (ix.primary) return &ix;
    }
    return nullptr;
}

void TableInfo::sortFields() {
    std::stable_sort(fields.begin(), fields.end(), [](const FieldInfo& a, const FieldInfo& b) {
        if (a.ordinal != b.ordinal) return a.ordinal < b.ordinal;
        return a.id < b.id;
    });
}

QStringList TableInfo::fieldNames() const {
    QStringList names;
    for (const auto& f : fields) names << f.name;
    return names;
}

TableInfo* Catalog::table(const QString& name) { return findByName(tables, name); }
const TableInfo* Catalog::table(const QString& name) const { return findByName(tables, name); }
TableInfo* Catalog::tableById(qint64 id) { return findById(tables, id); }
const TableInfo* Catalog::tableById(qint64 id) const { return findById(tables, id); }
QueryInfo* Catalog::query(const QString& name) { return findByName(queries, name); }
const QueryInfo* Catalog::query(const QString& name) const { return findByName(queries, name); }
const QueryInfo* Catalog::queryById(qint64 id) const { return findById(queries, id); }
RelationInfo* Catalog::relation(const QString& name) { return findByName(relations, name); }
const RelationInfo* Catalog::relation(const QString& name) const { return findByName(relations, name); }
const RelationInfo* Catalog::relationById(qint64 id) const { return findById(relations, id); }

QList<const RelationInfo*> Catalog::relationsOf(const QString& tableName) const {
    QList<const RelationInfo*> found;
    for (const auto& r : relations) {
        if (sameName(r.table, tableName) || sameName(r.foreignTable, tableName)) found << &r;
    }
    return found;
}

bool Catalog::fieldInRelation(const QString& tableName, const QString& field) const {
    for (const auto& r : relations) {
        for (const auto& f : r.fields) {
            if ((sameName(r.table, tableName) && sameName(f.name, field)) ||
                (sameName(r.foreignTable, tableName) && sameName(f.foreignName, field))) {
                return true;
            }
        }
    }
    return false;
}

}  // namespace kl::db
