// Searching recordsets: Find by a criteria, index order and Seek.

#include "platform/db/DbCore.h"
#include "platform/db/DbErrors.h"
#include "platform/db/FieldTypes.h"
#include "platform/db/FindPlan.h"
#include "platform/db/JetSchema.h"
#include "platform/db/Recordset.h"
#include "platform/db/RecordsetState.h"
#include "platform/db/SchemaSql.h"
#include "platform/db/ValueRules.h"

#include <algorithm>
#include <functional>

namespace kl {

namespace db {

void FindPlan::bindLiterals(SqlStatement& st, int to) const {
    for (qsizetype i = 0; i < literals.size(); ++i) {
        if (used[i]) st.bind(to + int(i), valueOf(literals[i], criteria));
    }
}

}  // namespace db

using db::FindPlan;
using db::RecordsetState;

namespace {

QStringList columnNames(const RecordsetState& s) {
    QStringList names;
    for (const auto& c : s.columns) names << c.name;
    return names;
}

// The columns' field types, for the criteria's type checks (3464).
QStringList columnTypes(const RecordsetState& s) {
    QStringList types;
    for (const auto& c : s.columns) types << (c.type != 0 ? db::canonicalTypeName(c.type, false) : QString());
    return types;
}

// Rows found by rowid are searched by the database itself, over their table
// as it stands (using its indexes).
bool rowsHaveRowid(const RecordsetState& s) {
    return s.isTable() || (s.type == RecordsetType::Dynaset && s.rowidFirst);
}

FindPlan* keptPlan(RecordsetState& s, const std::function<bool(const db::FindPlan&)>& wanted) {
    auto& plans = s.findPlans;
    for (size_t i = 0; i < plans.size(); ++i) {
        if (!wanted(*plans[i])) continue;
        if (plans[i]->schemaGeneration != s.core->schemaGeneration()) {
            plans.erase(plans.begin() + qsizetype(i));
            return nullptr;
        }
        if (i > 0) std::rotate(plans.begin(), plans.begin() + qsizetype(i), plans.begin() + qsizetype(i) + 1);
        return plans.front().get();
    }
    return nullptr;
}

db::FindPlan& keepPlan(RecordsetState& s, std::unique_ptr<db::FindPlan> plan) {
    constexpr size_t kPlansKept = 8;
    auto& plans = s.findPlans;
    plan->schemaGeneration = s.core->schemaGeneration();
    if (plans.size() >= kPlansKept) plans.pop_back();
    plans.insert(plans.begin(), std::move(plan));
    return *plans.front();
}

QString conditionOf(RecordsetState& s, const QString& criteria) {
    db::JetSchema schema(*s.core);
    return jet::translateExpression(criteria, schema, columnNames(s), columnTypes(s));
}

// The plan of a shape seen twice: its condition with the literals as
// parameters, when two translations with stand-in values show that the
// literals stand as values (StatementShapes.h).
std::unique_ptr<db::FindPlan> shapedPlan(RecordsetState& s, const db::StatementShape& shape, const QString& criteria,
                                         const QString& condition) {
    constexpr int first = 1;
    QString made[2];
    QList<bool> used;
    for (int set = 0; set < 2; ++set) {
        const QStringList standIns = shape.standIns(set);
        try {
            made[set] = conditionOf(s, shape.with(criteria, standIns));
        } catch (const AppError&) {
            return nullptr;
        }
        if (!db::parameterize(made[set], shape.literals, standIns, first, set == 0 ? &used : nullptr)) return nullptr;
    }
    if (made[0] != made[1] || db::withLiterals(made[0], shape.literals, criteria, first) != condition) return nullptr;
    auto plan = std::make_unique<db::FindPlan>();
    plan->criteria = criteria;
    plan->condition = made[0];
    plan->shapeKey = shape.key;
    plan->first = first;
    plan->literals = shape.literals;
    plan->used = used;
    return plan;
}

// The plan of a criteria: made once per text (or shape) and schema, the most
// recent first.
db::FindPlan& planFor(RecordsetState& s, const QString& criteria) {
    // The same text again, the usual FindNext loop.
    if (db::FindPlan* kept = keptPlan(s, [&](const db::FindPlan& p) { return p.criteria == criteria; })) return *kept;
    const std::optional<db::StatementShape> shape = db::StatementShape::of(criteria);
    if (shape) {
        db::FindPlan* shaped = keptPlan(s, [&](const db::FindPlan& p) { return p.shapeKey == shape->key; });
        if (shaped) {
            if (shaped->criteria != criteria) {
                // Other values: what was found for the former is to be asked again.
                shaped->criteria = criteria;
                shaped->literals = shape->literals;
                shaped->positionsKnown = false;
                shaped->verdicts.clear();
            }
            return *shaped;
        }
    }
    if (db::FindPlan* kept = keptPlan(s, [&](const db::FindPlan& p) { return !p.shaped() && p.criteria == criteria; }))
        return *kept;
    auto plan = std::make_unique<db::FindPlan>();
    plan->condition = conditionOf(s, criteria);
    plan->criteria = criteria;
    if (shape) {
        if (s.shapesSeen.size() > 64) s.shapesSeen.clear();
        if (++s.shapesSeen[shape->key] >= 2) {
            if (auto shaped = shapedPlan(s, *shape, criteria, plan->condition)) return keepPlan(s, std::move(shaped));
        }
    }
    return keepPlan(s, std::move(plan));
}

// The parameters the recordset's own select declares: the matching
// statement binds them first, the criteria's literals after them.
QStringList selectParameters(const RecordsetState& s) { return s.isTable() ? QStringList() : s.parameterNames; }

QString matchingCondition(const RecordsetState& s, const db::FindPlan& plan) {
    if (!plan.shaped()) return plan.condition;
    return db::renumbered(plan.condition, int(plan.literals.size()), plan.first, int(selectParameters(s).size()) + 1);
}

// The source whose rows carry their rowid as __kl_rowid0.
QString rowidSource(const RecordsetState& s) {
    return s.isTable() ? QStringLiteral("SELECT rowid AS __kl_rowid0, * FROM ") +
                             db::qualified(s.sources[0].schema, s.sources[0].info.name)
                       : s.selectSql;
}

// Whether the row of a rowid matches the plan's criteria now.
bool rowStillMatches(RecordsetState& s, db::FindPlan& plan, qint64 rowid) {
    const int literals = plan.shaped() ? int(plan.literals.size()) : 0;
    const int rowidParameter = int(selectParameters(s).size()) + literals + 1;
    if (!plan.rowCheck.valid()) {
        s.core->refreshDeferredViews();
        plan.rowCheck =
            db::SqlStatement(s.core->handle(), QStringLiteral("SELECT 1 FROM (%1) WHERE __kl_rowid0 = ?%3 AND (%2)")
                                                   .arg(rowidSource(s), matchingCondition(s, plan))
                                                   .arg(rowidParameter));
    }
    db::SqlStatement& st = plan.rowCheck;
    st.reset();
    db::SqlRunner::bindParameters(st, selectParameters(s), s.parameters);
    if (plan.shaped()) plan.bindLiterals(st, int(selectParameters(s).size()) + 1);
    st.bind(rowidParameter, Variant(rowid));
    const bool hit = st.step();
    st.reset();
    return hit;
}

// Brings the matching positions up to `now` from the change log: each row
// that statements changed since is asked again alone. False when the log
// cannot say, or so many rows changed that asking again for all is cheaper.
bool followChanges(RecordsetState& s, db::FindPlan& plan, const db::Stamp& now) {
    constexpr size_t kMaxRowsAsked = 32;
    if (!plan.positionsKnown || !plan.matchingByRowid || s.rowidTable < 0 || now.version != plan.stamp.version)
        return false;
    const auto changes = s.core->changes().since(plan.logged);
    if (!changes) return false;
    std::vector<qint64> changed;
    for (const db::RowChangeLog::Change& c : *changes) {
        if (c.table != s.rowidTable) continue;
        if (std::find(changed.begin(), changed.end(), c.rowid) == changed.end()) changed.push_back(c.rowid);
        if (changed.size() > kMaxRowsAsked) return false;
    }
    for (const qint64 rowid : changed) {
        const int at = s.positionOf(rowid);
        if (at < 0) continue;  // not a row of this recordset
        const bool hit = rowStillMatches(s, plan, rowid);
        auto& positions = plan.positions;
        const auto it = std::lower_bound(positions.begin(), positions.end(), at);
        const bool listed = it != positions.end() && *it == at;
        if (hit && !listed) positions.insert(it, at);
        if (!hit && listed) positions.erase(it);
    }
    plan.stamp = now;
    plan.logged = s.core->changes().position();
    return true;
}

// The positions of the matching rows in one statement: by the rows' rowids,
// or, when nothing changed since the rows were read, by their order in the
// same select run again. False when neither can serve.
bool matchAll(RecordsetState& s, db::FindPlan& plan) {
    const db::Stamp now = s.generationStamp;
    if (plan.positionsKnown && (plan.stamp == now || followChanges(s, plan, now))) return true;
    const bool byRowid = rowsHaveRowid(s);
    if (!byRowid && (now != s.loadStamp || !db::isRepeatable(s.selectSql))) return false;
    if (!plan.matching.valid()) {
        s.core->refreshDeferredViews();
        QString sql;
        if (byRowid) {
            sql =
                QStringLiteral("SELECT __kl_rowid0 FROM (%1) WHERE %2").arg(rowidSource(s), matchingCondition(s, plan));
        } else {
            sql = QStringLiteral("SELECT CASE WHEN (%2) THEN 1 ELSE 0 END FROM (%1)")
                      .arg(s.selectSql, matchingCondition(s, plan));
        }
        plan.matching = db::SqlStatement(s.core->handle(), sql);
        db::SqlRunner::bindParameters(plan.matching, selectParameters(s), s.parameters);
        plan.matchingByRowid = byRowid;
    }
    db::SqlStatement& st = plan.matching;
    plan.positions.clear();
    st.reset();
    if (plan.shaped()) plan.bindLiterals(st, int(selectParameters(s).size()) + 1);
    int ordinal = 0;
    bool sameRows = true;
    while (st.step()) {
        if (plan.matchingByRowid) {
            const int at = s.positionOf(st.int64(0));
            if (at >= 0) plan.positions.push_back(at);
        } else {
            if (st.int64(0) == 1) plan.positions.push_back(ordinal);
            ++ordinal;
        }
    }
    st.reset();
    // A select that does not give back as many rows is searched row by row.
    if (!plan.matchingByRowid) sameRows = ordinal == s.size();
    if (!sameRows) return false;
    std::sort(plan.positions.begin(), plan.positions.end());
    plan.stamp = now;
    plan.logged = s.core->changes().position();
    plan.positionsKnown = true;
    return true;
}

// Evaluates the criteria on the values of one row: the values are bound as
// a one-row source with the recordset's column names, so that the criteria
// reads its columns (qualified or not) with the engine's text comparison.
bool rowMatches(RecordsetState& s, db::FindPlan& plan, int i) {
    if (plan.verdictGeneration != s.generation || plan.verdictStamp != s.generationStamp ||
        plan.verdicts.size() != size_t(s.size())) {
        plan.verdicts.assign(size_t(s.size()), 0);
        plan.verdictGeneration = s.generation;
        plan.verdictStamp = s.generationStamp;
    }
    if (plan.verdicts[size_t(i)] != 0) return plan.verdicts[size_t(i)] == 1;
    if (!plan.rowMatcher.valid()) {
        QStringList columns;
        for (size_t c = 0; c < s.columns.size(); ++c) {
            const bool text = db::isTextType(s.columns[c].type);
            columns << QStringLiteral("?%1%2 AS %3")
                           .arg(QString::number(c + 1), text ? QStringLiteral(" COLLATE JETTEXT") : QString(),
                                db::quoteName(s.columns[c].name));
        }
        const QString condition = plan.shaped() ? db::renumbered(plan.condition, int(plan.literals.size()), plan.first,
                                                                 int(s.columns.size()) + 1)
                                                : plan.condition;
        plan.rowMatcher = db::SqlStatement(s.core->handle(),
                                           QStringLiteral("SELECT CASE WHEN (%1) THEN 1 ELSE 0 END FROM (SELECT %2)")
                                               .arg(condition, columns.join(QStringLiteral(", "))));
    }
    db::SqlStatement& st = plan.rowMatcher;
    const db::RsRow& row = s.rows[i];
    st.reset();
    for (size_t c = 0; c < s.columns.size(); ++c) st.bind(int(c + 1), s.value(row, int(c)));
    if (plan.shaped()) plan.bindLiterals(st, int(s.columns.size()) + 1);
    const bool hit = st.step() && st.int64(0) == 1;
    st.reset();
    plan.verdicts[size_t(i)] = hit ? 1 : 2;
    return hit;
}

// Looks for the first matching row from `from` in a direction; moves there
// when found, else stays and reports no match.
void find(RecordsetState& s, const QString& criteria, int from, int direction) {
    s.requireOpen();
    s.editMode = EditMode::None;
    s.checkMembership();
    db::FindPlan& plan = planFor(s, criteria);
    s.syncGeneration();
    if (matchAll(s, plan)) {
        const auto& positions = plan.positions;
        int best = -1;
        if (direction > 0) {
            for (auto it = std::lower_bound(positions.begin(), positions.end(), from); it != positions.end(); ++it) {
                if (!s.rows[*it].deleted) {
                    best = *it;
                    break;
                }
            }
        } else {
            for (auto it = std::upper_bound(positions.begin(), positions.end(), from); it != positions.begin();) {
                --it;
                if (!s.rows[*it].deleted) {
                    best = *it;
                    break;
                }
            }
        }
        s.noMatch = best < 0;
        if (best >= 0) s.goTo(best);
        return;
    }
    for (int i = from; i >= 0 && i < s.size(); i += direction) {
        db::RsRow& row = s.rows[i];
        if (s.type != RecordsetType::Snapshot && s.stale(row)) s.refreshRow(i);
        if (row.deleted) continue;
        if (rowMatches(s, plan, i)) {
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

void Recordset::findPrevious(const QString& criteria) { find(*d, criteria, std::min(d->pos, d->size()) - 1, -1); }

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
        where =
            QStringLiteral("(%1) %2 (%3)").arg(names.join(QStringLiteral(", ")), op, marks.join(QStringLiteral(", ")));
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
