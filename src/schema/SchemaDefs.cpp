#include "schema/SchemaDefs.h"

namespace kl::schema {

QStringList TableDef::fieldNames() const {
    QStringList names;
    names.reserve(fields.size());
    for (const FieldDef& f : fields) names << f.name;
    return names;
}

const FieldDef* TableDef::field(const QString& fieldName) const {
    for (const FieldDef& f : fields)
        if (f.name.compare(fieldName, Qt::CaseInsensitive) == 0) return &f;
    return nullptr;
}

const IndexDef* TableDef::primaryIndex() const {
    for (const IndexDef& i : indexes)
        if (i.primary) return &i;
    return nullptr;
}

const TableDef* DatabaseDef::table(const QString& name) const {
    for (const TableDef& t : tables)
        if (t.name.compare(name, Qt::CaseInsensitive) == 0) return &t;
    return nullptr;
}

const QueryDef* DatabaseDef::query(const QString& name) const {
    for (const QueryDef& q : queries)
        if (q.name.compare(name, Qt::CaseInsensitive) == 0) return &q;
    return nullptr;
}

const DatabaseDef& installedDatabase() {
    static const DatabaseDef db{installedTables(), installedQueries(), installedRelations()};
    return db;
}

const DatabaseDef& receiptsDatabase() {
    static const DatabaseDef db{receiptsTables(), receiptsQueries(), {}};
    return db;
}

}  // namespace kl::schema
