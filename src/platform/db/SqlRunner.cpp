#include "platform/db/SqlRunner.h"

#include "platform/db/DbConstants.h"
#include "platform/db/DbCore.h"
#include "platform/db/DbErrors.h"
#include "platform/db/DdlApplier.h"
#include "platform/db/FieldTypes.h"
#include "platform/db/JetSchema.h"
#include "platform/db/FieldRules.h"
#include "platform/db/SchemaEditor.h"
#include "platform/db/SchemaSql.h"
#include "platform/db/SimpleWrites.h"
#include "platform/db/StatementFailure.h"
#include "platform/db/TranslationCache.h"
#include "platform/db/WriteShape.h"

#include <QRegularExpression>
#include <sqlite3.h>

namespace kl::db {

QString skippingRows(const QString& sql) {
    static const QRegularExpression lead(QStringLiteral("^\\s*(INSERT|UPDATE)\\b(?!\\s+OR\\b)"),
                                         QRegularExpression::CaseInsensitiveOption);
    const auto m = lead.match(sql);
    if (!m.hasMatch()) return sql;
    return sql.left(m.capturedEnd(1)) + QStringLiteral(" OR IGNORE") + sql.mid(m.capturedEnd(1));
}

namespace {

// The field a result column of a make-table query becomes: the source
// column's own definition when it comes from a table, else its declared
// type, else what its values hold.
struct ColumnShape {
    FieldInfo field;
    bool known = false;
};

ColumnShape shapeOf(const SqlStatement& st, int i, const JetSchema& schema, const QStringList& types) {
    ColumnShape shape;
    shape.field.name = st.columnName(i);
    if (auto f = schema.fieldOf(st.originSchema(i), st.originTable(i), st.originColumn(i))) {
        shape.field.type = f->type;
        shape.field.size = f->size;
        shape.known = true;
        return shape;
    }
    const int computed = types.size() == st.columnCount() ? typeFromCanonical(types[i]) : 0;
    if (computed == dbType::Date || computed == dbType::Currency || computed == dbType::Boolean) {
        // A computed date stays a date (its serial would otherwise make a Double).
        shape.field.type = computed;
        shape.field.size = fixedSize(computed);
        shape.known = true;
    } else if (const int type = typeFromDeclared(st.declaredType(i), &shape.field.size); type != 0) {
        shape.field.type = type;
        shape.known = true;
    }
    return shape;
}

FieldInfo shapeFromValue(FieldInfo field, int storage, qint64 integer, int textLength) {
    switch (storage) {
    case SQLITE_INTEGER:
        field.type = (integer >= INT32_MIN && integer <= INT32_MAX) ? dbType::Long : dbType::Double;
        break;
    case SQLITE_FLOAT: field.type = dbType::Double; break;
    case SQLITE_BLOB: field.type = dbType::LongBinary; break;
    default:
        field.type = textLength > DefaultTextSize ? dbType::Memo : dbType::Text;
        field.size = field.type == dbType::Text ? DefaultTextSize : 0;
        break;
    }
    return field;
}

}  // namespace

jet::Translation SqlRunner::translate(const QString& jetSql, StatementKey* selectKey) {
    core_.translations().checkVersion(core_.dataVersion());
    if (const TranslationCache::Kept* kept = core_.translations().find(jetSql)) {
        if (selectKey) *selectKey = kept->select;
        return kept->translation;
    }
    try {
        JetSchema schema(core_);
        jet::Translation t = jet::translate(jetSql, schema);
        const TranslationCache::Kept* kept = schema.readOtherFiles() ? nullptr : core_.translations().keep(jetSql, t);
        if (selectKey && kept) *selectKey = kept->select;
        return t;
    } catch (AppError& e) {
        e.addDetail(writtenLine(jetSql));
        throw;
    }
}

bool SqlRunner::distinctNames(const QStringList& names) {
    for (qsizetype i = 0; i < names.size(); ++i)
        for (qsizetype j = 0; j < i; ++j)
            if (sameName(names[i], names[j])) return false;
    return true;
}

void SqlRunner::bindParameters(SqlStatement& st, const QStringList& declared, const Parameters& values,
                               bool declaredDistinct) {
    // Each value at its declared name's place, the names distinct: no value
    // before a name's own has that name, so that its own is the first.
    if (declaredDistinct && values.size() >= declared.size()) {
        qsizetype i = 0;
        while (i < declared.size() && sameName(values[i].first, declared[i])) ++i;
        if (i == declared.size()) {
            for (i = 0; i < declared.size(); ++i) st.bind(int(i) + 1, values[i].second);
            return;
        }
    }
    int missing = 0;
    for (int i = 0; i < declared.size(); ++i) {
        bool found = false;
        for (const auto& [name, value] : values) {
            if (sameName(name, declared[i])) {
                st.bind(i + 1, value);
                found = true;
                break;
            }
        }
        if (!found) ++missing;
    }
    if (missing > 0) raiseDbError(dberr::TooFewParameters, QString::number(missing));
}

QStringList SqlRunner::columnNames(const QString& sql) {
    // A statement's column names follow from its text and the schema alone,
    // and every change of a table, view or index moves the file's schema
    // version (a rolled-back one clears the cache with the translations):
    // names read at the same version are those a new prepare would give.
    // Not kept with another file attached, whose schema another process may
    // change without moving this file's version, nor while a failure is
    // injected (each prepare may be the one to fail).
    bool keepable = !core_.attachesFiles() && !StatementFailure::armed();
    qint64 version = 0;
    if (keepable) {
        static const StatementKey schemaVersion(QStringLiteral("PRAGMA schema_version"));
        const Variant read = core_.translations().layerStatements().scalar(core_.handle(), schemaVersion);
        keepable = !read.isNull();
        version = qint64(read.numberValue());
    }
    if (keepable) {
        const auto& kept = core_.translations().columnNames();
        if (const auto it = kept.constFind(sql); it != kept.constEnd() && it->schemaVersion == version)
            return it->names;
    }
    SqlStatement st(core_.handle(), sql);
    QStringList names;
    names.reserve(st.columnCount());
    for (int i = 0; i < st.columnCount(); ++i) names << st.columnName(i);
    if (keepable) {
        auto& kept = core_.translations().columnNames();
        // Texts built with values in them would grow it without end.
        if (kept.size() >= 128) kept.clear();
        kept.insert(sql, {version, names});
    }
    return names;
}

SqlStatement SqlRunner::prepareSelect(const jet::Translation& t, const Parameters& parameters) {
    if (t.kind != jet::StatementKind::Select) raiseDbError(dberr::InvalidOperation);
    SqlStatement st(core_.handle(), t.sql);
    bindParameters(st, t.parameters, parameters);
    return st;
}

int SqlRunner::execute(const QString& jetSql, int options, const Parameters& parameters) {
    core_.translations().checkVersion(core_.dataVersion());
    const bool failOnError = (options & FailOnError) != 0;
    // The statement read as a simple write once, when first asked: its parts
    // give both its shape and its translation.
    std::optional<SimpleWrite> write;
    bool read = false;
    const auto simpleWrite = [&]() -> const std::optional<SimpleWrite>& {
        if (!read && !SimpleWrite::parseInto(jetSql, write.emplace())) write.reset();
        read = true;
        return write;
    };
    std::optional<StatementShape> shape;
    std::shared_ptr<ShapeCache::Entry> entry;
    if (!StatementFailure::armed()) {
        ShapeCache& shapes = core_.translations().shapes();
        bool newText = false;
        shape = shapes.shapeOfSeenAction(
            jetSql, [&] { return actionShapeOf(jetSql, simpleWrite()); }, newText);
        QVarLengthArray<StatementShape::Literal, 16> literals;
        if (!newText) {
            if (shape) entry = shapes.entry(failOnError, shape->key);
        } else if (actionLiterals(jetSql, simpleWrite(), literals)) {
            // A text not seen before, as most are: its shape's key is
            // written here and made a shape only when that shape was seen
            // before (a first sighting is only noted, by the key's hash).
            const std::span<const StatementShape::Literal> found(literals.data(), size_t(literals.size()));
            QVarLengthArray<QChar, 256> key(StatementShape::keySize(jetSql, found));
            StatementShape::writeKey(jetSql, found, key.data());
            const QStringView keyText(key.data(), key.size());
            entry = shapes.entry(failOnError, ShapeCache::keyHash(keyText), [&]() -> const QString& {
                if (!shape) shape = StatementShape::withKey(keyText, found);
                return shape->key;
            });
        } else if ((shape = StatementShape::of(jetSql, true, true))) {
            entry = shapes.entry(failOnError, shape->key);
        }
        if (entry && entry->made) return runShape(*entry->made, *shape, jetSql, parameters, read ? &write : nullptr);
    }
    const std::optional<ResolvedWrite> simple = simpleWrite() ? resolveWrite(core_, *write) : std::nullopt;
    std::optional<jet::Translation> translated;
    if (!simple) translated = translate(jetSql);
    const jet::Translation& t = simple ? simple->translation : *translated;
    int changed = 0;
    try {
        changed = simple && simple->plain ? runPlain(t, failOnError) : execute(t, options, parameters);
    } catch (AppError& e) {
        e.addDetail(writtenLine(jetSql));
        throw;
    }
    if (entry && !entry->refused && ++entry->seen >= 2) {
        // A simple write that ran as translated kept no parts for the rule
        // calls: the shape is made from the translator's own translation.
        if (t.write || !simple) {
            makeShape(*entry, *shape, jetSql, t, failOnError);
        } else {
            try {
                makeShape(*entry, *shape, jetSql, translate(jetSql), failOnError);
            } catch (const AppError&) {
                entry->refused = true;
            }
        }
    }
    return changed;
}

void SqlRunner::makeShape(ShapeCache::Entry& entry, const StatementShape& shape, const QString& jetSql,
                          const jet::Translation& t, bool failOnError) {
    entry.refused = true;
    if (t.kind != jet::StatementKind::Insert && t.kind != jet::StatementKind::Update &&
        t.kind != jet::StatementKind::Delete)
        return;
    const int first = int(t.parameters.size()) + 1;
    QString made[2];
    QString translation;
    QList<bool> used;
    for (int set = 0; set < 2; ++set) {
        const QStringList standIns = shape.standIns(set);
        jet::Translation other;
        try {
            JetSchema schema(core_);
            other = jet::translate(shape.with(jetSql, standIns), schema);
            if (schema.readOtherFiles()) return;
            made[set] = actionSql(other, failOnError);
        } catch (const AppError&) {
            return;
        }
        if (other.kind != t.kind || other.parameters != t.parameters || other.targetTable != t.targetTable) return;
        if (!parameterize(made[set], shape.literals, standIns, first, set == 0 ? &used : nullptr)) return;
        if (set == 0) {
            translation = other.sql;
            if (!parameterize(translation, shape.literals, standIns, first)) translation = made[0];
        }
    }
    if (made[0] != made[1] || withLiterals(made[0], shape.literals, jetSql, first) != actionSql(t, failOnError)) return;
    auto made0 = std::make_unique<ShapeTemplate>();
    made0->sql = made[0];
    made0->translation = translation;
    made0->declared = t.parameters;
    made0->first = first;
    made0->used = used;
    makePlainShape(*made0, shape, jetSql, failOnError);
    entry.made = std::move(made0);
    entry.refused = false;
}

void SqlRunner::makePlainShape(ShapeTemplate& made, const StatementShape& shape, const QString& jetSql,
                               bool failOnError) {
    if (!made.declared.isEmpty()) return;
    // A plain translation as the statement alone would run it.
    const auto plainOf = [&](const QString& text) -> std::optional<QString> {
        const auto write = SimpleWrite::parse(text);
        if (!write || !write->insert) return std::nullopt;
        const auto resolved = resolveWrite(core_, *write);
        if (!resolved) return std::nullopt;
        return failOnError ? resolved->translation.sql : skippingRows(resolved->translation.sql);
    };
    QString plain[2];
    QList<bool> used;
    for (int set = 0; set < 2; ++set) {
        const QStringList standIns = shape.standIns(set);
        const std::optional<QString> sql = plainOf(shape.with(jetSql, standIns));
        if (!sql) return;
        plain[set] = *sql;
        if (!parameterize(plain[set], shape.literals, standIns, made.first, set == 0 ? &used : nullptr)) return;
    }
    const std::optional<QString> own = plainOf(jetSql);
    if (!own || plain[0] != plain[1] || withLiterals(plain[0], shape.literals, jetSql, made.first) != *own) return;
    made.plainSql = plain[0];
    made.plainUsed = used;
}

void SqlRunner::bindLiterals(SqlStatement& st, const ShapeTemplate& shape, const QList<bool>& used,
                             const StatementShape& literals, const QString& jetSql) {
    for (qsizetype i = 0; i < literals.literals.size(); ++i) {
        if (!used[i]) continue;
        const StatementShape::Literal& literal = literals.literals[i];
        const int position = shape.first + int(i);
        const QStringView written = QStringView(jetSql).mid(literal.start, literal.length);
        if (literal.decimal) {
            st.bind(position, Variant(core_.translations().shapes().sqliteReal(core_.handle(), written)));
        } else if (literal.text && !written.mid(1, written.size() - 2).contains(written[0])) {
            st.bindText(position, written.mid(1, written.size() - 2));  // no quote to undouble
        } else {
            st.bind(position, valueOf(literal, jetSql));
        }
    }
}

int SqlRunner::runShape(ShapeTemplate& shape, const StatementShape& literals, const QString& jetSql,
                        const Parameters& parameters, const std::optional<SimpleWrite>* read) {
    // A statement whose values need no rule call runs without them, as it
    // would alone; the others through the rule calls.
    bool plain = false;
    try {
        if (!shape.plainSql.isEmpty()) {
            const std::optional<SimpleWrite> write = read ? std::nullopt : SimpleWrite::parse(jetSql);
            const std::optional<SimpleWrite>& parts = read ? *read : write;
            plain = parts && runsAsTranslated(core_, *parts);
        }
        if (plain && !shape.plainPrepared.valid()) shape.plainPrepared = SqlStatement(core_.handle(), shape.plainSql);
        if (!plain && !shape.prepared.valid()) shape.prepared = SqlStatement(core_.handle(), shape.sql);
        SqlStatement& st = plain ? shape.plainPrepared : shape.prepared;
        st.reset();
        if (shape.declaredDistinct < 0) shape.declaredDistinct = distinctNames(shape.declared) ? 1 : 0;
        bindParameters(st, shape.declared, parameters, shape.declaredDistinct == 1);
        bindLiterals(st, shape, plain ? shape.plainUsed : shape.used, literals, jetSql);
        st.run();
        st.reset();
        return sqlite3_changes(core_.handle());
    } catch (AppError& e) {
        e.addDetail(translationLine(withLiterals(shape.translation, literals.literals, jetSql, shape.first)));
        e.addDetail(writtenLine(jetSql));
        throw;
    }
}

int SqlRunner::execute(const jet::Translation& t, int options, const Parameters& parameters) {
    try {
        return run(t, options, parameters);
    } catch (AppError& e) {
        if (!t.sql.isEmpty()) e.addDetail(translationLine(t.sql));
        throw;
    }
}

int SqlRunner::run(const jet::Translation& t, int options, const Parameters& parameters) {
    switch (t.kind) {
    case jet::StatementKind::Select:
        SqlStatement(core_.handle(), t.sql);  // its own errors come first
        raiseDbError(dberr::CannotExecuteSelect);
    case jet::StatementKind::SelectInto: return runSelectInto(t, parameters);
    case jet::StatementKind::Insert:
    case jet::StatementKind::Update:
    case jet::StatementKind::Delete: return runAction(t, options, parameters);
    case jet::StatementKind::CreateTable:
    case jet::StatementKind::AlterTable:
    case jet::StatementKind::DropTable:
    case jet::StatementKind::CreateIndex:
    case jet::StatementKind::DropIndex: applyDdl(t); return 0;
    default: raiseDbError(dberr::InvalidOperation);
    }
}

void SqlRunner::applyDdl(const jet::Translation& t) {
    if (!t.ddl) raiseDbError(dberr::InvalidOperation);
    db::applyDdl(core_, t.kind, *t.ddl);
}

QString SqlRunner::actionSql(const jet::Translation& t, bool failOnError) {
    // The field rules of the target are checked by the statement itself.
    QString sql = core_.fieldRules().ruledStatement(t, failOnError);
    if (sql.isEmpty()) sql = failOnError ? t.sql : skippingRows(t.sql);
    return sql;
}

int SqlRunner::runAction(const jet::Translation& t, int options, const Parameters& parameters) {
    const bool failOnError = (options & FailOnError) != 0;
    SqlStatement st(core_.handle(), actionSql(t, failOnError), t.sql);
    bindParameters(st, t.parameters, parameters);
    st.run();
    return sqlite3_changes(core_.handle());
}

int SqlRunner::runPlain(const jet::Translation& t, bool failOnError) {
    try {
        SqlStatement st(core_.handle(), failOnError ? t.sql : skippingRows(t.sql), t.sql);
        st.run();
        return sqlite3_changes(core_.handle());
    } catch (AppError& e) {
        e.addDetail(translationLine(t.sql));
        throw;
    }
}

int SqlRunner::runSelectInto(const jet::Translation& t, const Parameters& parameters) {
    const QString schemaName = t.intoSchema.isEmpty() ? QStringLiteral("main") : t.intoSchema;
    JetSchema schema(core_);
    const Catalog* target = schema.catalogOf(schemaName);
    if (target && target->nameTaken(t.intoTable)) raiseDbError(dberr::TableExists, t.intoTable);

    SqlStatement select(core_.handle(), t.sql);
    bindParameters(select, t.parameters, parameters);
    TableInfo table;
    table.name = t.intoTable;
    QList<int> unknown;
    for (int i = 0; i < select.columnCount(); ++i) {
        const ColumnShape shape = shapeOf(select, i, schema, t.columnTypes);
        FieldInfo f = shape.field;
        f.ordinal = i;
        f.allowZeroLength = true;
        table.fields << f;
        if (!shape.known) unknown << i;
    }
    while (!unknown.isEmpty() && select.step()) {
        for (int k = int(unknown.size()) - 1; k >= 0; --k) {
            const int i = unknown[k];
            const int storage = sqlite3_column_type(select.handle(), i);
            if (storage == SQLITE_NULL) continue;
            table.fields[i] = shapeFromValue(table.fields[i], storage, select.int64(i), int(select.text(i).size()));
            unknown.removeAt(k);
        }
    }
    for (const int i : unknown) table.fields[i] = shapeFromValue(table.fields[i], SQLITE_TEXT, 0, 0);
    select.reset();

    SchemaEditor(core_).createTableIn(schemaName, table, SchemaEditor::FieldNames::FromQuery);
    QStringList columns;
    for (const auto& f : table.fields) columns << quoteName(f.name);
    SqlStatement insert(core_.handle(),
                        QStringLiteral("INSERT INTO %1 (%2) SELECT * FROM (%3)")
                            .arg(qualified(schemaName, t.intoTable), columns.join(QStringLiteral(", ")), t.sql));
    bindParameters(insert, t.parameters, parameters);
    insert.run();
    const int copied = sqlite3_changes(core_.handle());
    // A Yes/No field is never Null: the Nulls of an outer join become False.
    for (const auto& f : table.fields) {
        if (f.type != dbType::Boolean) continue;
        // Run as a statement, not by execSql: on its own it commits, and a
        // file whose commits are marked must see the mark in this commit too.
        SqlStatement(core_.handle(), QStringLiteral("UPDATE %1 SET %2 = 0 WHERE %2 IS NULL")
                                         .arg(qualified(schemaName, t.intoTable), quoteName(f.name)))
            .run();
    }
    return copied;
}

}  // namespace kl::db
