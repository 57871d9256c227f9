// Searching recordsets: Find by a criteria, index order and Seek.

#include "platform/db/DbCore.h"
#include "platform/db/DbErrors.h"
#include "platform/db/FieldTypes.h"
#include "platform/db/JetSchema.h"
#include "platform/db/Recordset.h"
#include "platform/db/RecordsetState.h"
#include "platform/db/SchemaSql.h"
#include "platform/db/ValueRules.h"

#include <optional>

namespace kl {

using db::RecordsetState;

namespace {

QStringList columnNames(const RecordsetState& s);
QStringList columnTypes(const RecordsetState& s);

// Evaluates a criteria of the dialect on the values of one row at a time:
// the values are bound as a one-row source with the recordset's column
// names, so that the criteria reads its columns (qualified or not) with the
// engine's text comparison.
class CriteriaMatcher {
public:
    CriteriaMatcher(RecordsetState& s, const QString& criteria) {
        db::JetSchema schema(*s.core);
        const QString expr = jet::translateExpression(criteria, schema, columnNames(s), columnTypes(s));
        QStringList columns;
        for (size_t i = 0; i < s.columns.size(); ++i) {
            const bool text = db::isTextType(s.columns[i].type);
            columns << QStringLiteral("?%1%2 AS %3")
                           .arg(QString::number(i + 1), text ? QStringLiteral(" COLLATE JETTEXT") : QString(),
                                db::quoteName(s.columns[i].name));
        }
        st_ = db::SqlStatement(s.core->handle(), QStringLiteral("SELECT CASE WHEN (%1) THEN 1 ELSE 0 END FROM (SELECT %2)")
                                                     .arg(expr, columns.join(QStringLiteral(", "))));
    }

    bool matches(const RecordsetState& s, const db::RsRow& row) {
        st_.reset();
        for (size_t i = 0; i < s.columns.size(); ++i) st_.bind(int(i + 1), s.value(row, int(i)));
        const bool hit = st_.step() && st_.int64(0) == 1;
        st_.reset();
        return hit;
    }

private:
    db::SqlStatement st_;
};

// The columns' field types, for the criteria's type checks (3464).
QStringList columnTypes(const RecordsetState& s) {
    QStringList types;
    for (const auto& c : s.columns) types << (c.type != 0 ? db::canonicalTypeName(c.type, false) : QString());
    return types;
}

QStringList columnNames(const RecordsetState& s) {
    QStringList names;
    for (const auto& c : s.columns) names << c.name;
    return names;
}

// Rows found by rowid are searched by the database itself, over their table
// as it stands (using its indexes): the positions of the matching rows.
std::optional<QList<int>> matchingPositions(RecordsetState& s, const QString& criteria) {
    if (!s.isTable() && !(s.type == RecordsetType::Dynaset && s.rowidFirst)) return std::nullopt;
    db::JetSchema schema(*s.core);
    const QString expr = jet::translateExpression(criteria, schema, columnNames(s), columnTypes(s));
    const QString source = s.isTable() ? QStringLiteral("SELECT rowid AS __kl_rowid0, * FROM ") +
                                             db::qualified(s.sources[0].schema, s.sources[0].info.name)
                                       : s.selectSql;
    db::SqlStatement st(s.core->handle(), QStringLiteral("SELECT __kl_rowid0 FROM (%1) WHERE %2").arg(source, expr));
    db::SqlRunner::bindParameters(st, s.isTable() ? QStringList() : s.parameterNames, s.parameters);
    QList<int> positions;
    while (st.step()) {
        const int at = s.positionOf(st.int64(0));
        if (at >= 0) positions << at;
    }
    return positions;
}

// Looks for the first matching row from `from` in a direction; moves there
// when found, else stays and reports no match.
void find(RecordsetState& s, const QString& criteria, int from, int direction) {
    s.requireOpen();
    s.editMode = EditMode::None;
    s.checkMembership();
    const auto inRange = [&](int i) { return direction > 0 ? i >= from : i <= from; };
    if (const auto positions = matchingPositions(s, criteria)) {
        int best = -1;
        for (const int at : *positions) {
            if (!inRange(at) || s.rows[at].deleted) continue;
            if (best < 0 || (direction > 0 ? at < best : at > best)) best = at;
        }
        s.noMatch = best < 0;
        if (best >= 0) s.goTo(best);
        return;
    }
    CriteriaMatcher matcher(s, criteria);
    s.stampAtMove = db::currentStamp(*s.core);
    for (int i = from; i >= 0 && i < s.size(); i += direction) {
        db::RsRow& row = s.rows[i];
        if (s.type != RecordsetType::Snapshot && s.stale(row)) s.refreshRow(i);
        if (row.deleted) continue;
        if (matcher.matches(s, row)) {
            s.noMatch = false;
            s.goTo(i);
            return;
        }
    }
    s.noMatch = true;
}

void requireTable(const RecordsetState& s) {
    s.requireOpen();
    if (!s.isTable()) raiseDbError(dberr::InvalidOperation);
}

}  // namespace

void Recordset::findFirst(const QString& criteria) { find(*d, criteria, 0, 1); }

void Recordset::findLast(const QString& criteria) { find(*d, criteria, d->size() - 1, -1); }

void Recordset::findNext(const QString& criteria) { find(*d, criteria, std::max(d->pos + 1, 0), 1); }

void Recordset::findPrevious(const QString& criteria) {
    find(*d, criteria, std::min(d->pos, d->size()) - 1, -1);
}

void Recordset::setIndex(const QString& indexName) {
    requireTable(*d);
    d->editMode = EditMode::None;
    if (indexName.isEmpty()) {
        d->indexName.clear();
        d->indexColumns.clear();
    } else {
        const db::TableInfo* table = d->core->catalog().table(d->sources[0].info.name);
        const int at = table ? table->indexIndex(indexName) : -1;
        if (at < 0) raiseDbError(dberr::NotAnIndex, indexName);
        d->indexName = table->indexes[at].name;
        d->indexColumns = table->indexes[at].columns;
    }
    d->loadMembership();
    d->goTo(d->rows.empty() ? -1 : 0);
}

void Recordset::seek(const QString& comparison, const QList<Variant>& keys) {
    requireTable(*d);
    if (d->indexColumns.isEmpty()) raiseDbError(dberr::NoCurrentIndex);
    const QString op = comparison.trimmed();
    static const QStringList ops = {"=", ">=", ">", "<=", "<"};
    if (!ops.contains(op) || keys.isEmpty()) raiseDbError(dberr::InvalidArgument);
    d->editMode = EditMode::None;
    d->checkMembership();

    const int n = int(std::min(keys.size(), d->indexColumns.size()));
    const db::TableInfo& table = d->sources[0].info;
    QStringList names;
    QList<Variant> values;
    for (int i = 0; i < n; ++i) {
        const QString name = d->indexColumns[i].name;
        names << db::quoteName(name);
        const db::FieldInfo* f = table.field(name);
        try {
            values << (f ? db::convertForField(keys[i], f->type) : keys[i]);
        } catch (const AppError&) {
            values << keys[i];
        }
    }
    const bool descending = op.startsWith(QLatin1Char('<'));
    QString where;
    if (op == QLatin1String("=")) {
        QStringList parts;
        for (const auto& name : names) parts << name + QStringLiteral(" = ?");
        where = parts.join(QStringLiteral(" AND "));
    } else {
        QStringList marks;
        for (int i = 0; i < n; ++i) marks << QStringLiteral("?");
        where = QStringLiteral("(%1) %2 (%3)").arg(names.join(QStringLiteral(", ")), op, marks.join(QStringLiteral(", ")));
    }
    QStringList order;
    for (const auto& name : names) order << name + (descending ? QStringLiteral(" DESC") : QString());
    order << (descending ? QStringLiteral("rowid DESC") : QStringLiteral("rowid"));
    db::SqlStatement st(d->core->handle(), QStringLiteral("SELECT rowid FROM %1 WHERE %2 ORDER BY %3 LIMIT 1")
                                               .arg(db::qualified(d->sources[0].schema, table.name), where,
                                                    order.join(QStringLiteral(", "))));
    st.bindAll(values);
    if (!st.step()) {
        d->noMatch = true;
        return;
    }
    const int at = d->positionOf(st.int64(0));
    d->noMatch = at < 0;
    if (at >= 0) d->goTo(at);
}

}  // namespace kl
