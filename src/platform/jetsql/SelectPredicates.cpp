// The predicates of SELECT that SQLite has no words for.
//
// TOP n with ORDER BY does not choose between equal values: when the rows
// after the n-th sort the same as the n-th, they are returned too (TOP 2 over
// 10, 20, 20 gives three rows). TOP n PERCENT returns that share of the rows,
// rounded up to a whole row, ties kept in the same way. Both are written as a
// rank over the query's own ORDER BY:
//   SELECT cols FROM (SELECT ..., rank() OVER (ORDER BY ...) AS kl_rank,
//                     count(*) OVER () AS kl_total FROM ...)
//   WHERE kl_rank <= n ORDER BY kl_rank
// A TOP without ORDER BY takes any n rows (LIMIT), as the engine does.
//
// DISTINCTROW leaves out rows that repeat the same records of the tables the
// output takes its fields from; it has no effect when the output takes fields
// of every table of the FROM clause, over one table, or with GROUP BY and
// totals. It is written as a GROUP BY of those tables' rows (their rowids; a
// stored query or subquery, having no rowid, by all its fields).
//
// What cannot be written so is refused with 3141 and a message that says
// why, never run with another meaning.

#include "platform/jetsql/SqlWriter.h"

#include "platform/jetsql/JetErrors.h"

#include <functional>
#include <set>

namespace kl::jet {

using namespace ast;
using Kind = Expr::Kind;

namespace {

const QString kOrderBy = QStringLiteral(" ORDER BY ");

bool hasAggregate(const Expr& e) {
    if (e.kind == Kind::Call) {
        const FunctionInfo* f = findFunction(e.text);
        if (f && f->form == FunctionInfo::Form::Aggregate) return true;
    }
    for (const ExprP& a : e.args)
        if (hasAggregate(*a)) return true;
    return false;
}

}  // namespace

void SqlWriter::refuseTop(const QString& what) {
    throw AppError(3141, QStringLiteral("%1 non è supportato da questo database.").arg(what), QStringLiteral("jetsql"));
}

QString SqlWriter::topWithTies(const Query& qu, const CoreOut& only) {
    if (!only.columnsKnown) refuseTop(QStringLiteral("TOP over a source whose fields are not known"));
    const qint64 n = *only.top;
    const QString limit = only.topPercent ? QStringLiteral("(kl_total * %1 + 99) / 100").arg(n) : QString::number(n);
    QStringList outputs;
    for (const QString& c : only.columns) outputs << quoteIdentifier(c);

    QString ranked;
    if (qu.orderBy.empty()) {
        ranked =
            only.select + QStringLiteral(", row_number() OVER () AS kl_rank, count(*) OVER () AS kl_total") + only.from;
    } else if (!only.distinct) {
        const QString terms = orderBy(qu, only).mid(kOrderBy.size());
        ranked = only.select +
                 QStringLiteral(", rank() OVER (ORDER BY %1) AS kl_rank, count(*) OVER () AS kl_total").arg(terms) +
                 only.from;
    } else {
        // DISTINCT first, then the rank of the distinct rows by the output
        // fields the ORDER BY names (the engine orders such a query only by
        // fields of its output).
        QStringList terms;
        for (const OrderItem& o : qu.orderBy) {
            qsizetype idx = -1;
            if (o.expr->kind == Kind::Column) {
                idx = only.columns.indexOf(o.expr->parts.join(u'.'), Qt::CaseInsensitive);
                if (idx < 0) idx = only.columns.indexOf(o.expr->parts.last(), Qt::CaseInsensitive);
            }
            if (idx < 0)
                refuseTop(QStringLiteral("TOP with DISTINCT, ordered by an expression that is not an output field,"));
            terms << quoteIdentifier(only.columns[idx]) + (o.descending ? QStringLiteral(" DESC") : QString());
        }
        ranked =
            QStringLiteral("SELECT *, rank() OVER (ORDER BY %1) AS kl_rank, count(*) OVER () AS kl_total FROM (%2)")
                .arg(terms.join(QStringLiteral(", ")), only.sql);
    }
    return QStringLiteral("SELECT %1 FROM (%2) AS kl_top WHERE kl_rank <= %3 ORDER BY kl_rank")
        .arg(outputs.join(QStringLiteral(", ")), ranked, limit);
}

QStringList SqlWriter::distinctRowKeys(const SelectCore& c, const std::vector<std::vector<OutColumn>>& items,
                                       const Scope& scope) const {
    const auto& sources = scope.sources();
    if (!c.groupBy.empty() || sources.size() < 2) return {};
    std::set<const Source*> used;
    const auto ownSource = [&](const Source* s) {
        for (const Source& mine : sources)
            if (&mine == s) return true;
        return false;
    };
    std::function<void(const Expr&)> collect = [&](const Expr& e) {
        if (e.kind == Kind::Column) {
            const ColumnRef ref = resolveColumn(e.parts, scope);
            if (ref.source && ownSource(ref.source)) used.insert(ref.source);
        }
        for (const ExprP& a : e.args) collect(*a);
    };
    for (size_t i = 0; i < items.size(); ++i) {
        const Expr& e = *c.items[i].expr;
        if (e.kind == Kind::Star) {
            if (e.parts.isEmpty()) return {};  // every table gives fields
            if (const Source* s = scope.find(e.parts.join(u'.')); s && ownSource(s)) used.insert(s);
            continue;
        }
        if (hasAggregate(e)) return {};
        collect(e);
    }
    if (used.empty() || used.size() == sources.size()) return {};

    QStringList keys;
    for (const Source& s : sources) {
        if (!used.count(&s)) continue;
        const bool table = !s.table.isEmpty() && !s.otherFile && schema_.storedQueryText(s.table).trimmed().isEmpty();
        if (table) {
            keys << quoteIdentifier(s.qualifier) + QStringLiteral(".rowid");
            continue;
        }
        if (!s.columnsKnown) refuseTop(QStringLiteral("DISTINCTROW over a source whose fields are not known"));
        for (const QString& col : s.columns) keys << qualifiedName(s.qualifier, col);
    }
    return keys;
}

}  // namespace kl::jet
