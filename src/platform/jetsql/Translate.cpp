// translate(): the entry point of the dialect translator. SELECT goes to the
// SqlWriter; INSERT, UPDATE and DELETE are shaped here for SQLite; DDL is
// parsed for the database layer to apply.

#include "platform/jetsql/JetSql.h"

#include "platform/base/Concatenated.h"
#include "platform/base/ErrorTexts.h"
#include "platform/base/SameText.h"
#include "platform/jetsql/DdlParser.h"
#include "platform/jetsql/JetErrors.h"
#include "platform/jetsql/Parser.h"
#include "platform/jetsql/SqlWriter.h"

namespace kl::jet {

using namespace ast;

namespace {

bool selectsStarsOnly(const Query& q) {
    for (const SelectCore& c : q.cores)
        for (const SelectItem& item : c.items)
            if (item.expr->kind != Expr::Kind::Star) return false;
    return true;
}

// INSERT INTO T SELECT S.* (or *) fills T's fields by name, as the engine
// does: a field of T that the source lacks gets its default or Null; a field
// of the source that T lacks is 3127.
QStringList targetsByName(const QStringList& outputs, const QStringList& targetColumns) {
    QStringList targets;
    for (const QString& out : outputs) {
        QString match;
        for (const QString& candidate : {out, out.mid(out.lastIndexOf(u'.') + 1)}) {
            for (const QString& c : targetColumns) {
                if (sameTextIgnoringCase(c, candidate)) {
                    match = c;
                    break;
                }
            }
            if (!match.isEmpty()) break;
        }
        if (match.isEmpty()) throw AppError(3127, errorTextPattern(3127).arg(out), QStringLiteral("jetsql"));
        targets << match;
    }
    return targets;
}

// The engine writes a Date given to a Text or Memo field as its text, the
// way CStr shows it, not as the number SQLite holds it by.
QString valueForField(SqlWriter& w, const Expr& e, const Scope& scope, const QString& fieldType) {
    QString v = w.value(e, scope);
    if ((fieldType == u"TEXT" || fieldType == u"MEMO") && w.typeOf(e, scope) == ValueType::Date)
        return QStringLiteral("jet_datetext(") + v + u')';
    return v;
}

QString insertSql(SqlWriter& w, const Insert& ins, Translation& t, SchemaLookup& schema) {
    t.targetTable = w.lookupName(ins.table, ins.database);

    QString sql = QStringLiteral("INSERT INTO ") + w.tableSql(ins.table, ins.database, QString());
    QStringList columns = ins.columns;
    SqlWriter::QueryOut selected;
    if (ins.query) {
        selected = w.query(*ins.query, nullptr);
        const QStringList targetColumns = schema.columnsOf(t.targetTable);
        if (columns.isEmpty() && selectsStarsOnly(*ins.query) && selected.columnsKnown && !targetColumns.isEmpty())
            columns = targetsByName(selected.columns, targetColumns);
    }
    WriteParts& parts = t.write.emplace();
    parts.tableSql = w.tableSql(ins.table, ins.database, QString());
    parts.qualifier = quoteIdentifier(ins.table);
    parts.columns = columns;
    if (!columns.isEmpty()) {
        QStringList quoted;
        for (const QString& c : columns) quoted << quoteIdentifier(c);
        sql += QStringLiteral(" (") + quoted.join(QStringLiteral(", ")) + u')';
    }
    if (ins.query) {
        parts.select = selected.sql;
        return sql + u' ' + selected.sql;
    }
    const Scope none;
    const QStringList fields = columns.isEmpty() ? schema.columnsOf(t.targetTable) : columns;
    for (std::size_t i = 0; i < ins.values.size(); ++i) {
        const qsizetype k = qsizetype(i);
        const QString type = k < fields.size() ? schema.columnType(t.targetTable, fields[k]) : QString();
        parts.values << valueForField(w, *ins.values[i], none, type);
    }
    return sql + QStringLiteral(" VALUES (") + parts.values.join(QStringLiteral(", ")) + u')';
}

const Source* updateTarget(const Update& up, const Scope& scope) {
    for (const Assignment& a : up.assignments) {
        if (a.target.size() >= 2) return scope.find(a.target.first());
        if (const Source* s = scope.owner(a.target.first())) return s;
    }
    return scope.sources().empty() ? nullptr : &scope.sources().front();
}

const FromItem* leafNamed(const FromItem& item, const QString& qualifier) {
    if (item.kind == FromItem::Kind::Join) {
        if (const FromItem* l = leafNamed(*item.left, qualifier)) return l;
        return leafNamed(*item.right, qualifier);
    }
    const QString q = item.alias.isEmpty() ? item.name : item.alias;
    return sameTextIgnoringCase(q, qualifier) ? &item : nullptr;
}

QString updateSql(SqlWriter& w, const Update& up, Translation& t, SchemaLookup& schema) {
    Scope scope;
    w.collectSources(*up.target, QString(), scope);
    const Source* target = updateTarget(up, scope);
    const FromItem* targetItem = target ? leafNamed(*up.target, target->qualifier) : nullptr;
    if (!target || !targetItem || targetItem->kind != FromItem::Kind::Table) throwSyntax(ErrorKind::Update);
    t.targetTable = target->table;

    QStringList columns, values;
    for (const Assignment& a : up.assignments) {
        if (a.target.size() >= 2 && scope.find(a.target.first()) != target)
            throw AppError(3144, errorTextPattern(3144) +
                                     QStringLiteral(" Un'istruzione può modificare i campi di una sola tabella."));
        const QString column = a.target.mid(a.target.size() >= 2 ? 1 : 0).join(u'.');
        columns << column;
        values << valueForField(w, *a.value, scope, schema.columnType(t.targetTable, column));
    }
    const QString where = up.where ? w.condition(*up.where, scope) : QString();
    WriteParts& parts = t.write.emplace();
    parts.columns = columns;

    if (up.target->kind != FromItem::Kind::Join) {
        QStringList sets;
        for (int i = 0; i < columns.size(); ++i)
            sets << quoteIdentifier(columns[i]) + QStringLiteral(" = ") + values[i];
        parts.tableSql = w.tableSql(targetItem->name, targetItem->database, targetItem->alias);
        parts.qualifier = quoteIdentifier(targetItem->alias.isEmpty() ? targetItem->name : targetItem->alias);
        parts.values = values;
        parts.where = where;
        QString sql =
            QStringLiteral("UPDATE ") + parts.tableSql + QStringLiteral(" SET ") + sets.join(QStringLiteral(", "));
        if (!where.isEmpty()) sql += QStringLiteral(" WHERE ") + where;
        return sql;
    }
    // Over a join, the new values are worked out by a SELECT over the join,
    // one row per target row (by its rowid), and copied from there.
    QStringList selected{quoteIdentifier(target->qualifier) + QStringLiteral(".rowid AS kl_rowid")};
    QStringList sets;
    for (int i = 0; i < columns.size(); ++i) {
        selected << values[i] + QStringLiteral(" AS kl_v%1").arg(i);
        sets << quoteIdentifier(columns[i]) + QStringLiteral(" = kl_new.kl_v%1").arg(i);
    }
    QString select = QStringLiteral("SELECT ") + selected.join(QStringLiteral(", ")) + QStringLiteral(" FROM ") +
                     w.fromSql(*up.target, QString(), scope);
    if (!where.isEmpty()) select += QStringLiteral(" WHERE ") + where;
    parts.tableSql = w.tableSql(targetItem->name, targetItem->database, QStringLiteral("kl_target"));
    parts.qualifier = QStringLiteral("kl_target");
    for (int i = 0; i < columns.size(); ++i) parts.values << QStringLiteral("kl_new.kl_v%1").arg(i);
    parts.select = select;
    return QStringLiteral("UPDATE ") + parts.tableSql + QStringLiteral(" SET ") + sets.join(QStringLiteral(", ")) +
           QStringLiteral(" FROM (") + select + QStringLiteral(") AS kl_new WHERE kl_target.rowid = kl_new.kl_rowid");
}

QString deleteSql(SqlWriter& w, const Delete& del, Translation& t) {
    Scope scope;
    for (const FromItemP& f : del.from) w.collectSources(*f, del.fromDatabase, scope);
    const bool single = del.from.size() == 1 && del.from.front()->kind == FromItem::Kind::Table;
    const FromItem* targetItem = nullptr;
    if (single) {
        targetItem = del.from.front().get();
    } else {
        if (del.targetQualifier.isEmpty()) throwSyntax(ErrorKind::Delete);
        for (const FromItemP& f : del.from)
            if ((targetItem = leafNamed(*f, del.targetQualifier))) break;
        if (!targetItem || targetItem->kind != FromItem::Kind::Table) throwSyntax(ErrorKind::Delete);
    }
    const QString database = targetItem->database.isEmpty() ? del.fromDatabase : targetItem->database;
    t.targetTable = w.lookupName(targetItem->name, database);
    const QString where = del.where ? w.condition(*del.where, scope) : QString();
    if (single) {
        QString sql = QStringLiteral("DELETE FROM ") + w.tableSql(targetItem->name, database, targetItem->alias);
        if (!where.isEmpty()) sql += QStringLiteral(" WHERE ") + where;
        return sql;
    }
    QStringList from;
    for (const FromItemP& f : del.from) from << w.fromSql(*f, del.fromDatabase, scope);
    const QString qualifier = targetItem->alias.isEmpty() ? targetItem->name : targetItem->alias;
    QString sql = QStringLiteral("DELETE FROM ") + w.tableSql(targetItem->name, database, QString()) +
                  QStringLiteral(" WHERE rowid IN (SELECT ") + quoteIdentifier(qualifier) +
                  QStringLiteral(".rowid FROM ") + from.join(QStringLiteral(", "));
    if (!where.isEmpty()) sql += QStringLiteral(" WHERE ") + where;
    return sql + u')';
}

}  // namespace

void appendQuotedIdentifier(QString& out, const QString& name) {
    out += u'"';
    if (name.contains(u'"')) {
        out += QString(name).replace(u'"', QStringLiteral("\"\""));
    } else {
        out += name;
    }
    out += u'"';
}

QString enclosedIn(const QString& text, QChar quote) {
    const QStringView q(&quote, 1);
    if (!text.contains(quote)) return concatenated({q, text, q});
    QString doubled = text;
    doubled.replace(quote, QString(2, quote));
    return concatenated({q, doubled, q});
}

QString quoteIdentifier(const QString& name) { return enclosedIn(name, u'"'); }

Translation translate(const QString& jetSql, SchemaLookup& schema) {
    Translation t;
    TokenCursor cursor(jetSql);
    if (auto ddl = parseDdl(cursor)) {
        t.kind = ddl->first;
        t.ddl = std::move(ddl->second);
        t.targetTable = t.ddl->table;
        return t;
    }
    // Not a definition: the same tokens are read again as a statement.
    cursor.rewind();
    Parser parser(cursor);
    const ParsedStatement st = parser.statement();
    SqlWriter w(schema, st.parameters);
    w.setStatementText(jetSql);
    t.kind = st.kind;
    for (const Parameter& p : st.parameters) t.parameters << p.name;
    switch (st.kind) {
    case StatementKind::Select: {
        const SqlWriter::QueryOut out = w.query(*st.query, nullptr);
        t.sql = out.sql;
        if (out.columnsKnown) t.columnTypes = out.types;
        break;
    }
    case StatementKind::SelectInto: {
        const SelectCore& first = st.query->cores.front();
        t.intoTable = first.intoTable;
        t.intoSchema = w.schemaFor(first.intoDatabase);
        t.targetTable = w.lookupName(first.intoTable, first.intoDatabase);
        const SqlWriter::QueryOut out = w.query(*st.query, nullptr);
        t.sql = out.sql;
        if (out.columnsKnown) t.columnTypes = out.types;
        break;
    }
    case StatementKind::Insert: t.sql = insertSql(w, *st.insert, t, schema); break;
    case StatementKind::Update: t.sql = updateSql(w, *st.update, t, schema); break;
    case StatementKind::Delete: t.sql = deleteSql(w, *st.remove, t); break;
    default: throwSyntax(ErrorKind::InvalidStatement);
    }
    return t;
}

QString translateExpression(const QString& jetExpr, SchemaLookup& schema, const QStringList& columns,
                            const QStringList& types) {
    TokenCursor cursor(jetExpr);
    Parser parser(cursor);
    const ExprP e = parser.wholeExpression();
    SqlWriter w(schema, {});
    w.setStatementText(jetExpr);
    Scope scope;
    if (!columns.isEmpty()) {
        Source rows;
        rows.columns = columns;
        rows.columnsKnown = true;
        if (types.size() == columns.size()) rows.types = types;
        scope.add(rows);
    }
    return w.condition(*e, scope);
}

}  // namespace kl::jet
