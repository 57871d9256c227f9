#include "platform/db/SchemaEditor.h"

#include "platform/db/DbCore.h"
#include "platform/db/DbErrors.h"
#include "platform/db/FieldTypes.h"
#include "platform/db/JetSchema.h"
#include "platform/db/SchemaSql.h"
#include "platform/db/SqlStatement.h"
#include "platform/db/ValueRules.h"
#include "platform/db/ViewManager.h"

#include <QSet>

#include <algorithm>

namespace kl::db {

namespace {

const QString kMain = QStringLiteral("main");
const QString kRebuildName = QStringLiteral("__kl_rebuild");

bool validObjectName(const QString& name, bool pointAllowed = false) {
    if (name.isEmpty() || name.size() > 64 || name.startsWith(QLatin1Char(' '))) return false;
    for (const QChar c : name) {
        if ((c == QLatin1Char('.') && !pointAllowed) || c == QLatin1Char('!') || c == QLatin1Char('`') ||
            c == QLatin1Char('[') || c == QLatin1Char(']') || c.unicode() < 32) {
            return false;
        }
    }
    return true;
}

template <typename List, typename Pred>
void removeIf(List& list, Pred pred) {
    list.erase(std::remove_if(list.begin(), list.end(), pred), list.end());
}

// The names of the fields that a change of a table added, removed, renamed
// or gave another type or size.
QStringList fieldsChanged(const TableInfo& before, const TableInfo& after) {
    QStringList names;
    for (const FieldInfo& f : after.fields) {
        const FieldInfo* old = before.fieldById(f.id);
        if (!old) {
            names << f.name;
        } else if (old->name != f.name) {
            names << old->name << f.name;
        } else if (old->type != f.type || old->size != f.size || old->autoIncrement != f.autoIncrement) {
            names << f.name;
        }
    }
    for (const FieldInfo& old : before.fields) {
        if (!after.fieldById(old.id)) names << old.name;
    }
    return names;
}

}  // namespace

QString SchemaEditor::defaultSql(const FieldInfo& field) const {
    QString expr = field.defaultValue.trimmed();
    if (expr.isEmpty()) return QString();
    const bool formula = expr.startsWith(QLatin1Char('='));
    if (formula) expr = expr.mid(1).trimmed();
    const bool quoted = expr.size() >= 2 && (expr.front() == QLatin1Char('"') || expr.front() == QLatin1Char('\''));
    if (!formula && isTextType(field.type) && !quoted) {
        return QLatin1Char('\'') + QString(expr).replace(QLatin1Char('\''), QLatin1String("''")) + QLatin1Char('\'');
    }
    const QString word = expr.toLower();
    if (word == QLatin1String("yes") || word == QLatin1String("on")) return QStringLiteral("-1");
    if (word == QLatin1String("no") || word == QLatin1String("off")) return QStringLiteral("0");
    if (!formula) {
        if (const auto n = parseNumberText(expr)) return QString::number(*n, 'g', 17);
    }
    // The constants most fields default to, as the translation writes them:
    // translating and proving them again for every table costs more than
    // the rest of reading the table's rules.
    if (word == QLatin1String("false")) return QStringLiteral("0");
    if (word == QLatin1String("true")) return QStringLiteral("-1");
    if (word == QLatin1String("\"\"") || word == QLatin1String("''")) return QStringLiteral("''");
    return translatedDefault(expr);
}

QString SchemaEditor::translatedDefault(const QString& expr) const {
    try {
        JetSchema schema(core_);
        const QString sql = jet::translateExpression(expr, schema);
        // Only a constant can stand as a column default (a bare word would
        // read as a column and is no default at all).
        SqlStatement probe(core_.handle(), QStringLiteral("SELECT (") + sql + QLatin1Char(')'));
        return sql;
    } catch (const AppError&) {
        return QString();
    }
}

TableInfo& SchemaEditor::tableOrThrow(qint64 tableId) {
    TableInfo* t = core_.catalog().tableById(tableId);
    if (!t) raiseDbError(dberr::ObjectInvalid);
    return *t;
}

void SchemaEditor::validate(const TableInfo& table, const Catalog& catalog, qint64 ignoreId, FieldNames names) const {
    if (!validObjectName(table.name)) raiseDbError(dberr::InvalidName, table.name);
    for (const auto& t : catalog.tables) {
        if (t.id != ignoreId && sameName(t.name, table.name)) raiseDbError(dberr::TableExists, table.name);
    }
    if (catalog.query(table.name)) raiseDbError(dberr::TableExists, table.name);
    if (table.fields.isEmpty()) raiseDbError(dberr::NoFieldDefined);
    QSet<QString> taken;
    for (const auto& f : table.fields) {
        if (!validObjectName(f.name, names == FieldNames::FromQuery)) raiseDbError(dberr::InvalidName, f.name);
        if (!isValidFieldType(f.type)) raiseDbError(dberr::InvalidFieldType);
        const QString lowered = f.name.toLower();
        if (taken.contains(lowered)) raiseDbError(dberr::DuplicateFieldName, f.name);
        taken.insert(lowered);
    }
    QSet<QString> indexNames;
    int primaries = 0;
    for (const auto& ix : table.indexes) {
        if (ix.columns.isEmpty()) raiseDbError(dberr::NoFieldDefined);
        const QString lowered = ix.name.toLower();
        if (indexNames.contains(lowered)) raiseDbError(dberr::IndexNameExists, ix.name);
        indexNames.insert(lowered);
        if (ix.primary && ++primaries > 1) raiseDbError(dberr::PrimaryKeyExists);
        for (const auto& c : ix.columns) {
            if (!table.field(c.name)) raiseDbError(dberr::ItemNotFound);
        }
    }
}

void SchemaEditor::assignIds(TableInfo& table, Catalog& catalog) const {
    if (table.id == 0) table.id = catalog.allocateId();
    for (auto& f : table.fields) {
        if (f.id == 0) f.id = catalog.allocateId();
        if (f.type == dbType::Text && f.size <= 0) f.size = DefaultTextSize;
        if (f.type != dbType::Text) f.size = fixedSize(f.type);
    }
    for (auto& ix : table.indexes) {
        if (ix.id == 0) ix.id = catalog.allocateId();
        if (ix.primary) ix.unique = true;
    }
}

void SchemaEditor::build(const QString& schema, const TableInfo& table) const {
    const auto defaults = [this](const FieldInfo& f) { return defaultSql(f); };
    execSql(core_.handle(), createTableSql(schema, table.name, table, defaults));
    for (const auto& ix : table.indexes) execSql(core_.handle(), createIndexSql(schema, table.name, ix));
}

void SchemaEditor::checkNoNullKeys(const QString& schema, const TableInfo& table, const IndexInfo& index) const {
    if (!index.refusesNull()) return;
    QStringList nullTests;
    for (const auto& c : index.columns) nullTests << quoteName(c.name) + QStringLiteral(" IS NULL");
    const Variant n =
        queryScalar(core_.handle(), QStringLiteral("SELECT count(*) FROM ") + qualified(schema, table.name) +
                                        QStringLiteral(" WHERE ") + nullTests.join(QStringLiteral(" OR ")));
    if (n.integerValue() > 0) raiseDbError(dberr::NullInIndex);
}

bool SchemaEditor::sameColumn(const FieldInfo& a, const FieldInfo& b) const {
    return a.id == b.id && a.name == b.name && a.type == b.type && a.autoIncrement == b.autoIncrement &&
           defaultSql(a) == defaultSql(b);
}

void SchemaEditor::rebuild(const TableInfo& before, const TableInfo& after) const {
    // The rows wait in a table of the connection's temporary file while the
    // table is made again under its own name: renaming a table would make
    // SQLite read every table and view of the file again. Its columns have
    // no type, so that each value is kept as it is.
    sqlite3* db = core_.handle();
    const QString held = qualified(QStringLiteral("temp"), kRebuildName);
    execSql(db, QStringLiteral("DROP TABLE IF EXISTS ") + held);
    QStringList heldColumns{QStringLiteral("\"__kl_rowid\"")}, read{QStringLiteral("rowid")};
    for (const auto& f : before.fields) {
        heldColumns << quoteName(f.name);
        read << quoteName(f.name);
    }
    execSql(db, QStringLiteral("CREATE TEMP TABLE ") + quoteName(kRebuildName) + QStringLiteral(" (") +
                    heldColumns.join(QStringLiteral(", ")) + QLatin1Char(')'));
    execSql(db, QStringLiteral("INSERT INTO %1 SELECT %2 FROM %3")
                    .arg(held, read.join(QStringLiteral(", ")), qualified(kMain, before.name)));
    execSql(db, QStringLiteral("DROP TABLE ") + qualified(kMain, before.name));
    TableInfo shape = after;
    shape.indexes.clear();
    const auto defaults = [this](const FieldInfo& f) { return defaultSql(f); };
    execSql(db, createTableSql(kMain, after.name, shape, defaults));
    QStringList targets{QStringLiteral("rowid")}, sources{QStringLiteral("\"__kl_rowid\"")};
    for (const auto& f : after.fields) {
        const FieldInfo* old = before.fieldById(f.id);
        if (!old) {
            // A field added to rows already there: its default binds only
            // new rows, so they hold Null (a Yes/No field, never Null, False).
            targets << quoteName(f.name);
            sources << (f.type == dbType::Boolean ? QStringLiteral("0") : QStringLiteral("NULL"));
            continue;
        }
        targets << quoteName(f.name);
        sources << (old->type == f.type
                        ? quoteName(old->name)
                        : QStringLiteral("__kl_coerce(%1, %2)").arg(quoteName(old->name), QString::number(f.type)));
    }
    execSql(db, QStringLiteral("INSERT INTO %1 (%2) SELECT %3 FROM %4")
                    .arg(qualified(kMain, after.name), targets.join(QStringLiteral(", ")),
                         sources.join(QStringLiteral(", ")), held));
    execSql(db, QStringLiteral("DROP TABLE ") + held);
    for (const auto& ix : after.indexes) {
        checkNoNullKeys(kMain, after, ix);
        execSql(db, createIndexSql(kMain, after.name, ix));
    }
}

void SchemaEditor::applyIndexChanges(const TableInfo& before, const TableInfo& after) const {
    const auto sameIndex = [](const IndexInfo& a, const IndexInfo& b) {
        if (a.id != b.id || a.unique != b.unique || a.primary != b.primary || a.columns.size() != b.columns.size())
            return false;
        for (int i = 0; i < a.columns.size(); ++i) {
            if (a.columns[i].name != b.columns[i].name || a.columns[i].descending != b.columns[i].descending)
                return false;
        }
        return true;
    };
    for (const auto& old : before.indexes) {
        const bool kept = std::any_of(after.indexes.begin(), after.indexes.end(),
                                      [&](const IndexInfo& ix) { return sameIndex(ix, old); });
        if (!kept)
            execSql(core_.handle(), QStringLiteral("DROP INDEX IF EXISTS ") + qualified(kMain, old.sqliteName()));
    }
    for (const auto& ix : after.indexes) {
        const bool existed = std::any_of(before.indexes.begin(), before.indexes.end(),
                                         [&](const IndexInfo& old) { return sameIndex(ix, old); });
        if (existed) continue;
        checkNoNullKeys(kMain, after, ix);
        execSql(core_.handle(), createIndexSql(kMain, after.name, ix));
    }
}

void SchemaEditor::change(const std::function<void()>& body) {
    try {
        Savepoint sp(core_);
        body();
        sp.commit();
    } catch (...) {
        core_.reloadCatalog();
        throw;
    }
    core_.noteChange();
}

void SchemaEditor::commitTable(const TableInfo& before, TableInfo after) {
    change([&] { writeTable(before, after); });
}

void SchemaEditor::writeTable(const TableInfo& before, TableInfo after) {
    Catalog& catalog = core_.catalog();
    Catalog draft = catalog;
    assignIds(after, draft);
    after.sortFields();
    validate(after, draft, after.id);
    after.updated = nowSerial();

    const bool renamed = before.name != after.name;
    const int common = int(std::min(before.fields.size(), after.fields.size()));
    bool prefixKept = true;
    for (int i = 0; i < common && prefixKept; ++i) prefixKept = sameColumn(before.fields[i], after.fields[i]);
    const bool sameLayout = prefixKept && before.fields.size() == after.fields.size();
    bool appendOnly = prefixKept && after.fields.size() > before.fields.size();
    for (int i = common; appendOnly && i < after.fields.size(); ++i) {
        appendOnly = defaultSql(after.fields[i]).isEmpty();
    }
    if (renamed) {
        // Through a spare name, so that a change of letter case only is a rename too.
        execSql(core_.handle(), QStringLiteral("ALTER TABLE ") + qualified(kMain, before.name) +
                                    QStringLiteral(" RENAME TO ") + quoteName(kRebuildName + QStringLiteral("_name")));
        execSql(core_.handle(), QStringLiteral("ALTER TABLE ") +
                                    qualified(kMain, kRebuildName + QStringLiteral("_name")) +
                                    QStringLiteral(" RENAME TO ") + quoteName(after.name));
    }
    TableInfo current = before;
    current.name = after.name;
    // Fields added to an empty table make it again rather than alter it:
    // adding a column makes SQLite read every table and view of the file
    // again, and an empty table has no rows to copy.
    const bool empty = appendOnly && !sameLayout &&
                       queryScalar(core_.handle(), QStringLiteral("SELECT NOT EXISTS (SELECT 1 FROM ") +
                                                       qualified(kMain, after.name) + QLatin1Char(')'))
                               .integerValue() != 0;
    if (sameLayout || (appendOnly && !empty)) {
        const auto defaults = [this](const FieldInfo& f) { return defaultSql(f); };
        for (int i = common; i < after.fields.size(); ++i) {
            execSql(core_.handle(), QStringLiteral("ALTER TABLE ") + qualified(kMain, after.name) +
                                        QStringLiteral(" ADD COLUMN ") + columnDefinition(after.fields[i], defaults));
        }
        applyIndexChanges(current, after);
    } else {
        rebuild(current, after);
    }
    core_.store().saveTable(after);
    core_.store().saveNextId(draft.nextId);
    *catalog.tableById(after.id) = after;
    catalog.nextId = draft.nextId;
    core_.viewChanged(after.name);
    if (renamed) core_.viewChanged(before.name);
    QList<ViewManager::Change> changed;
    if (renamed) {
        changed << ViewManager::Change{after.name, true, {}} << ViewManager::Change{before.name, true, {}};
    } else {
        changed << ViewManager::Change{after.name, false, fieldsChanged(before, after)};
    }
    ViewManager(core_).refreshDependents(changed);
}

qint64 SchemaEditor::createTable(TableInfo table, FieldNames names) {
    Catalog& catalog = core_.catalog();
    Catalog draft = catalog;
    // A table given its id here has no fields or indexes stored under it.
    const bool newId = table.id == 0;
    assignIds(table, draft);
    table.sortFields();
    validate(table, draft, table.id, names);
    table.created = table.updated = nowSerial();
    change([&] {
        build(kMain, table);
        if (newId) {
            core_.store().insertTable(table);
        } else {
            core_.store().saveTable(table);
        }
        core_.store().saveNextId(draft.nextId);
        catalog.tables << table;
        catalog.nextId = draft.nextId;
        core_.viewChanged(table.name);
        ViewManager(core_).refreshDependents(QStringList{table.name});
    });
    return table.id;
}

void SchemaEditor::createTableIn(const QString& schema, TableInfo table, FieldNames names) {
    if (sameName(schema, kMain)) {
        createTable(std::move(table), names);
        return;
    }
    const CatalogStore store = core_.store(schema);
    if (!store.present()) raiseDbError(dberr::UnrecognizedFormat, core_.attachedPath(schema));
    Catalog other = store.load();
    const bool newId = table.id == 0;
    assignIds(table, other);
    table.sortFields();
    validate(table, other, table.id, names);
    table.created = table.updated = nowSerial();
    change([&] {
        build(schema, table);
        if (newId) {
            store.insertTable(table);
        } else {
            store.saveTable(table);
        }
        store.saveNextId(other.nextId);
    });
}

void SchemaEditor::forgetProperties(const TableInfo& table) {
    const CatalogStore store = core_.store();
    QList<PropertyOwner> owners{{'T', table.id}};
    for (const auto& f : table.fields) owners << PropertyOwner{'F', f.id};
    for (const auto& ix : table.indexes) owners << PropertyOwner{'I', ix.id};
    for (const auto& o : owners) {
        store.saveProperties(o, {});
        core_.catalog().properties.remove(o.key());
    }
}

void SchemaEditor::dropTable(const QString& name) {
    const TableInfo* found = core_.catalog().table(name);
    if (!found) raiseDbError(dberr::ItemNotFound);
    if (!core_.catalog().relationsOf(found->name).isEmpty()) raiseDbError(dberr::InRelationship, found->name);
    const TableInfo table = *found;
    change([&] {
        execSql(core_.handle(), QStringLiteral("DROP TABLE ") + qualified(kMain, table.name));
        core_.store().deleteTable(table.id);
        forgetProperties(table);
        removeIf(core_.catalog().tables, [&](const TableInfo& t) { return t.id == table.id; });
        core_.viewChanged(table.name);
        ViewManager(core_).refreshDependents(QStringList{table.name});
    });
}

void SchemaEditor::renameTable(qint64 tableId, const QString& newName) {
    const TableInfo before = tableOrThrow(tableId);
    TableInfo after = before;
    after.name = newName;
    change([&] {
        writeTable(before, after);
        for (auto& r : core_.catalog().relations) {
            bool touched = false;
            if (sameName(r.table, before.name)) r.table = newName, touched = true;
            if (sameName(r.foreignTable, before.name)) r.foreignTable = newName, touched = true;
            if (touched) core_.store().saveRelation(r);
        }
    });
}

void SchemaEditor::changeTable(qint64 tableId, const std::function<void(TableInfo&)>& edit) {
    const TableInfo before = tableOrThrow(tableId);
    TableInfo after = before;
    edit(after);
    commitTable(before, after);
}

qint64 SchemaEditor::appendField(qint64 tableId, FieldInfo field, bool ordinalGiven) {
    const TableInfo before = tableOrThrow(tableId);
    if (before.field(field.name)) raiseDbError(dberr::DuplicateFieldName, field.name);
    TableInfo after = before;
    if (!ordinalGiven) {
        int next = 0;
        for (const auto& f : before.fields) next = std::max(next, f.ordinal + 1);
        field.ordinal = next;
    }
    field.id = core_.catalog().allocateId();
    const qint64 id = field.id;
    after.fields << field;
    commitTable(before, after);
    return id;
}

void SchemaEditor::deleteField(qint64 tableId, const QString& fieldName) {
    const TableInfo before = tableOrThrow(tableId);
    const FieldInfo* f = before.field(fieldName);
    if (!f) raiseDbError(dberr::ItemNotFound);
    for (const auto& ix : before.indexes) {
        if (ix.coversField(fieldName)) raiseDbError(dberr::IndexFieldCannotBeDeleted);
    }
    if (core_.catalog().fieldInRelation(before.name, fieldName)) raiseDbError(dberr::InRelationship, fieldName);
    const qint64 fieldId = f->id;
    TableInfo after = before;
    removeIf(after.fields, [&](const FieldInfo& x) { return x.id == fieldId; });
    change([&] {
        writeTable(before, after);
        core_.store().saveProperties({'F', fieldId}, {});
        core_.catalog().properties.remove(PropertyOwner{'F', fieldId}.key());
    });
}

void SchemaEditor::renameField(qint64 tableId, qint64 fieldId, const QString& newName) {
    const TableInfo before = tableOrThrow(tableId);
    const FieldInfo* f = before.fieldById(fieldId);
    if (!f) raiseDbError(dberr::ObjectInvalid);
    const QString oldName = f->name;
    if (oldName == newName) return;
    const FieldInfo* clash = before.field(newName);
    if (clash && clash->id != fieldId) raiseDbError(dberr::DuplicateFieldName, newName);
    TableInfo after = before;
    for (auto& x : after.fields) {
        if (x.id == fieldId) x.name = newName;
    }
    for (auto& ix : after.indexes) {
        for (auto& c : ix.columns) {
            if (sameName(c.name, oldName)) c.name = newName;
        }
    }
    change([&] {
        writeTable(before, after);
        for (auto& r : core_.catalog().relations) {
            bool touched = false;
            for (auto& rf : r.fields) {
                if (sameName(r.table, before.name) && sameName(rf.name, oldName)) rf.name = newName, touched = true;
                if (sameName(r.foreignTable, before.name) && sameName(rf.foreignName, oldName)) {
                    rf.foreignName = newName, touched = true;
                }
            }
            if (touched) core_.store().saveRelation(r);
        }
    });
}

qint64 SchemaEditor::appendIndex(qint64 tableId, IndexInfo index) {
    const TableInfo before = tableOrThrow(tableId);
    if (before.indexIndex(index.name) >= 0) raiseDbError(dberr::IndexNameExists, index.name);
    if (index.primary && before.primaryIndex()) raiseDbError(dberr::PrimaryKeyExists);
    index.id = core_.catalog().allocateId();
    const qint64 id = index.id;
    TableInfo after = before;
    after.indexes << index;
    commitTable(before, after);
    return id;
}

void SchemaEditor::deleteIndex(qint64 tableId, const QString& indexName) {
    const TableInfo before = tableOrThrow(tableId);
    const int at = before.indexIndex(indexName);
    if (at < 0) raiseDbError(dberr::ItemNotFound);
    const qint64 indexId = before.indexes[at].id;
    TableInfo after = before;
    after.indexes.removeAt(at);
    change([&] {
        writeTable(before, after);
        core_.store().saveProperties({'I', indexId}, {});
        core_.catalog().properties.remove(PropertyOwner{'I', indexId}.key());
    });
}

qint64 SchemaEditor::createQuery(const QString& name, const QString& sql) {
    Catalog& catalog = core_.catalog();
    if (!validObjectName(name)) raiseDbError(dberr::InvalidName, name);
    if (catalog.nameTaken(name)) raiseDbError(dberr::ObjectExists, name);
    QueryInfo q{catalog.nextId, name, sql, nowSerial(), nowSerial()};
    change([&] {
        core_.store().saveQuery(q);
        core_.store().saveNextId(q.id + 1);
        catalog.queries << q;
        catalog.nextId = q.id + 1;
        ViewManager(core_).refreshQuery(q);
    });
    return q.id;
}

void SchemaEditor::setQuerySql(qint64 queryId, const QString& sql) {
    QueryInfo* q = nullptr;
    for (auto& x : core_.catalog().queries) {
        if (x.id == queryId) q = &x;
    }
    if (!q) raiseDbError(dberr::ObjectInvalid);
    QueryInfo changed = *q;
    changed.sql = sql;
    changed.updated = nowSerial();
    change([&] {
        core_.store().saveQuery(changed);
        *q = changed;
        ViewManager(core_).refreshQuery(changed);
    });
}

void SchemaEditor::renameQuery(qint64 queryId, const QString& newName) {
    QueryInfo* q = nullptr;
    for (auto& x : core_.catalog().queries) {
        if (x.id == queryId) q = &x;
    }
    if (!q) raiseDbError(dberr::ObjectInvalid);
    if (!validObjectName(newName)) raiseDbError(dberr::InvalidName, newName);
    const QString oldName = q->name;
    if (!sameName(oldName, newName) && core_.catalog().nameTaken(newName)) raiseDbError(dberr::ObjectExists, newName);
    QueryInfo changed = *q;
    changed.name = newName;
    change([&] {
        ViewManager views(core_);
        views.dropView(oldName);
        core_.store().saveQuery(changed);
        *q = changed;
        views.refreshQuery(changed);
        views.refreshDependents(QStringList{oldName});
    });
}

void SchemaEditor::dropQuery(const QString& name) {
    const QueryInfo* found = core_.catalog().query(name);
    if (!found) raiseDbError(dberr::ItemNotFound);
    const QueryInfo q = *found;
    change([&] {
        ViewManager views(core_);
        views.dropView(q.name);
        core_.store().deleteQuery(q.id);
        core_.store().saveProperties({'Q', q.id}, {});
        core_.catalog().properties.remove(PropertyOwner{'Q', q.id}.key());
        removeIf(core_.catalog().queries, [&](const QueryInfo& x) { return x.id == q.id; });
        views.refreshDependents(QStringList{q.name});
    });
}

qint64 SchemaEditor::createRelation(RelationInfo relation) {
    Catalog& catalog = core_.catalog();
    if (!validObjectName(relation.name)) raiseDbError(dberr::InvalidName, relation.name);
    if (catalog.relation(relation.name)) raiseDbError(dberr::ObjectExists, relation.name);
    const TableInfo* primary = catalog.table(relation.table);
    const TableInfo* foreign = catalog.table(relation.foreignTable);
    if (!primary || !foreign) raiseDbError(dberr::ItemNotFound);
    if (relation.fields.isEmpty()) raiseDbError(dberr::NoFieldDefined);
    for (const auto& f : relation.fields) {
        if (!primary->field(f.name) || !foreign->field(f.foreignName)) raiseDbError(dberr::ItemNotFound);
    }
    relation.table = primary->name;
    relation.foreignTable = foreign->name;
    relation.id = catalog.nextId;
    change([&] {
        core_.store().saveRelation(relation);
        core_.store().saveNextId(relation.id + 1);
        catalog.relations << relation;
        catalog.nextId = relation.id + 1;
    });
    return relation.id;
}

void SchemaEditor::dropRelation(const QString& name) {
    const RelationInfo* found = core_.catalog().relation(name);
    if (!found) raiseDbError(dberr::ItemNotFound);
    const qint64 id = found->id;
    change([&] {
        core_.store().deleteRelation(id);
        core_.store().saveProperties({'R', id}, {});
        core_.catalog().properties.remove(PropertyOwner{'R', id}.key());
        removeIf(core_.catalog().relations, [&](const RelationInfo& r) { return r.id == id; });
    });
}

void SchemaEditor::setProperties(const PropertyOwner& owner, const QList<PropertyInfo>& properties) {
    change([&] {
        core_.store().saveProperties(owner, properties);
        core_.catalog().properties[owner.key()] = properties;
    });
}

}  // namespace kl::db
