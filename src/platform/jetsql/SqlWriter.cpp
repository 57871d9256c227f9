#include "platform/jetsql/SqlWriter.h"

#include "platform/base/SameText.h"
#include "platform/jetsql/JetErrors.h"

#include <unordered_map>

namespace kl::jet {

using namespace ast;
using Kind = Expr::Kind;

QString qualifiedName(const QString& qualifier, const QString& column) {
    QString s;
    s.reserve(qualifier.size() + column.size() + 5);
    if (!qualifier.isEmpty()) {
        appendQuotedIdentifier(s, qualifier);
        s += u'.';
    }
    appendQuotedIdentifier(s, column);
    return s;
}

namespace {

QString q(const QString& name) { return quoteIdentifier(name); }

bool isAscii(QStringView s) {
    for (const QChar c : s)
        if (c.unicode() >= 0x80) return false;
    return true;
}

char16_t asciiLower(char16_t c) { return c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c; }

// Hashing and equality of ASCII names ignoring letter case.
struct AsciiCaseHash {
    size_t operator()(QStringView s) const {
        size_t h = 0;
        for (const QChar c : s) h = h * 31 + asciiLower(c.unicode());
        return h;
    }
};
struct AsciiCaseEqual {
    bool operator()(QStringView a, QStringView b) const {
        if (a.size() != b.size()) return false;
        for (qsizetype i = 0; i < a.size(); ++i)
            if (asciiLower(a[i].unicode()) != asciiLower(b[i].unicode())) return false;
        return true;
    }
};

bool hasRightJoin(const FromItem& item) {
    if (item.kind != FromItem::Kind::Join) return false;
    return item.join == JoinType::Right || hasRightJoin(*item.left) || hasRightJoin(*item.right);
}

}  // namespace

SqlWriter::SqlWriter(SchemaLookup& schema, const std::vector<Parameter>& parameters)
    : SqlWriter(schema, parameters, std::make_shared<OriginCache>(), 0) {}

SqlWriter::SqlWriter(SchemaLookup& schema, const std::vector<Parameter>& parameters,
                     std::shared_ptr<OriginCache> origins, int depth)
    : schema_(schema), parameters_(parameters), origins_(std::move(origins)), depth_(depth) {}

void SqlWriter::fail(const Expr& e) const { throwSyntax(ErrorKind::Expression, currentSql_.mid(e.position, 60)); }

// ---- sources ----------------------------------------------------------------

QString SqlWriter::schemaFor(const QString& database) {
    if (database.isEmpty()) return QString();
    const QString key = database.toLower();
    auto it = attached_.find(key);
    if (it == attached_.end()) it = attached_.insert(key, schema_.attach(database));
    return *it;
}

QString SqlWriter::lookupName(const QString& name, const QString& database) {
    const QString alias = schemaFor(database);
    return alias.isEmpty() ? name : alias + u'.' + name;
}

QString SqlWriter::tableSql(const QString& name, const QString& database, const QString& alias) {
    const QString schemaAlias = schemaFor(database);
    QString sql = schemaAlias.isEmpty() ? q(name) : q(schemaAlias) + u'.' + q(name);
    if (!alias.isEmpty())
        sql += QStringLiteral(" AS ") + q(alias);
    else if (!schemaAlias.isEmpty())
        sql += QStringLiteral(" AS ") + q(name);
    return sql;
}

void SqlWriter::collectSources(const FromItem& item, const QString& fromDatabase, Scope& scope) {
    switch (item.kind) {
    case FromItem::Kind::Join:
        collectSources(*item.left, fromDatabase, scope);
        collectSources(*item.right, fromDatabase, scope);
        return;
    case FromItem::Kind::Table: {
        const QString database = item.database.isEmpty() ? fromDatabase : item.database;
        Source s;
        s.qualifier = item.alias.isEmpty() ? item.name : item.alias;
        s.table = lookupName(item.name, database);
        s.otherFile = !schemaFor(database).isEmpty();
        s.columns = schema_.columnsOf(s.table);
        s.columnsKnown = !s.columns.isEmpty();
        if (!s.otherFile) s.types = storedQueryTypes(s.table);
        scope.add(s);
        return;
    }
    case FromItem::Kind::Subquery: {
        const SubqueryOut& sub = subqueryOf(item);
        Source s;
        s.qualifier = sub.alias;
        s.columns = sub.out.columns;
        s.columnsKnown = sub.out.columnsKnown;
        s.types = sub.out.types;
        scope.add(s);
        return;
    }
    }
}

const SqlWriter::SubqueryOut& SqlWriter::subqueryOf(const FromItem& item) {
    auto it = subqueries_.find(&item);
    if (it == subqueries_.end()) {
        SubqueryOut sub;
        sub.alias = item.alias.isEmpty() ? QStringLiteral("kl_subquery%1").arg(subqueries_.size() + 1) : item.alias;
        // The engine's subqueries in FROM do not see the enclosing query.
        sub.out = query(*item.query, nullptr);
        it = subqueries_.insert(&item, sub);
    }
    return *it;
}

QString SqlWriter::fromSql(const FromItem& item, const QString& fromDatabase, const Scope& scope) {
    switch (item.kind) {
    case FromItem::Kind::Table:
        return tableSql(item.name, item.database.isEmpty() ? fromDatabase : item.database, item.alias);
    case FromItem::Kind::Subquery: {
        const SubqueryOut& sub = subqueryOf(item);
        return u'(' + sub.out.sql + QStringLiteral(") AS ") + q(sub.alias);
    }
    case FromItem::Kind::Join: break;
    }
    // SQLite has no RIGHT JOIN of its own here: A RIGHT JOIN B is B LEFT JOIN A.
    const bool swap = item.join == JoinType::Right;
    const FromItem& first = swap ? *item.right : *item.left;
    const FromItem& second = swap ? *item.left : *item.right;
    QString secondSql = fromSql(second, fromDatabase, scope);
    if (second.kind == FromItem::Kind::Join) secondSql = u'(' + secondSql + u')';
    const char* op = item.join == JoinType::Inner ? " INNER JOIN " : " LEFT JOIN ";
    return fromSql(first, fromDatabase, scope) + QLatin1String(op) + secondSql + QStringLiteral(" ON ") +
           condition(*item.on, scope);
}

// ---- queries ----------------------------------------------------------------

SqlWriter::QueryOut SqlWriter::query(const Query& qu, const Scope* parent) {
    std::vector<CoreOut> cores;
    for (const SelectCore& c : qu.cores) cores.push_back(core(c, parent));

    QueryOut out;
    out.columns = cores.front().columns;
    out.columnsKnown = cores.front().columnsKnown;
    out.types = cores.front().types;
    if (cores.size() == 1) {
        const CoreOut& only = cores.front();
        if (only.top && (only.topPercent || !qu.orderBy.empty()))
            out.sql = topWithTies(qu, only);
        else
            out.sql = only.sql + orderBy(qu, only);
        if (only.top && !only.topPercent && qu.orderBy.empty()) out.sql += QStringLiteral(" LIMIT %1").arg(*only.top);
        return out;
    }
    for (size_t i = 0; i < cores.size(); ++i) {
        QString part = cores[i].sql;
        if (cores[i].topPercent) refuseTop(QStringLiteral("TOP n PERCENT in a UNION"));
        if (cores[i].top) part = QStringLiteral("SELECT * FROM (%1 LIMIT %2)").arg(part).arg(*cores[i].top);
        if (i > 0) out.sql += qu.unionAll[i - 1] ? QStringLiteral(" UNION ALL ") : QStringLiteral(" UNION ");
        out.sql += part;
    }
    out.sql += orderBy(qu, cores.front());
    return out;
}

QString SqlWriter::orderBy(const Query& qu, const CoreOut& first) {
    if (qu.orderBy.empty()) return QString();
    QStringList terms;
    for (const OrderItem& o : qu.orderBy) {
        QString term;
        if (qu.cores.size() == 1) {
            term = value(*o.expr, first.scope);
        } else {
            // A compound query orders by its output columns: by name or position.
            if (o.expr->kind == Kind::Column) {
                const QString full = o.expr->parts.join(u'.');
                qsizetype idx = first.columns.indexOf(full, Qt::CaseInsensitive);
                if (idx < 0) idx = first.columns.indexOf(o.expr->parts.last(), Qt::CaseInsensitive);
                if (idx >= 0) term = QString::number(idx + 1);
            } else if (o.expr->kind == Kind::Number) {
                term = o.expr->text;
            }
            if (term.isEmpty()) throwSyntax(ErrorKind::OrderBy);
        }
        terms << term + (o.descending ? QStringLiteral(" DESC") : QString());
    }
    return QStringLiteral(" ORDER BY ") + terms.join(QStringLiteral(", "));
}

SqlWriter::CoreOut SqlWriter::core(const SelectCore& c, const Scope* parent) {
    CoreOut out{QString(), QStringList(), QStringList(), true, Scope(parent), c.top};
    out.topPercent = c.topPercent;
    out.distinct = c.quantifier == SelectCore::Quantifier::Distinct;
    Scope& scope = out.scope;
    for (const FromItemP& f : c.from) collectSources(*f, c.fromDatabase, scope);
    QStringList fromParts;
    bool swapped = false;
    for (const FromItemP& f : c.from) {
        fromParts << fromSql(*f, c.fromDatabase, scope);
        swapped = swapped || hasRightJoin(*f);
    }

    std::vector<std::vector<OutColumn>> items = outputColumns(c, scope);
    nameOutputs(items);
    for (const auto& cols : items) {
        for (const OutColumn& oc : cols) {
            if (oc.unknownGroup) {
                out.columnsKnown = false;
            } else {
                out.columns << oc.name;
                out.types << oc.type;
            }
        }
    }

    out.select = QStringLiteral("SELECT ");
    if (out.distinct) out.select += QStringLiteral("DISTINCT ");
    out.select += selectList(c, items, scope, swapped).join(QStringLiteral(", "));
    QString sql;
    if (!fromParts.isEmpty()) sql += QStringLiteral(" FROM ") + fromParts.join(QStringLiteral(", "));
    if (c.where) sql += QStringLiteral(" WHERE ") + condition(*c.where, scope);
    QStringList groups;
    for (const ExprP& e : c.groupBy) groups << value(*e, scope);
    if (c.quantifier == SelectCore::Quantifier::DistinctRow) groups << distinctRowKeys(c, items, scope);
    if (!groups.isEmpty()) sql += QStringLiteral(" GROUP BY ") + groups.join(QStringLiteral(", "));
    if (c.having) sql += QStringLiteral(" HAVING ") + condition(*c.having, scope);
    out.from = sql;
    out.sql = out.select + out.from;
    return out;
}

// The output columns of each item of the select list: a * or T.* gives the
// columns of its sources (one unknown group for a source whose columns are
// not known), any other item one column.
std::vector<std::vector<SqlWriter::OutColumn>> SqlWriter::outputColumns(const SelectCore& c, const Scope& scope) {
    std::vector<std::vector<OutColumn>> items;
    int exprNumber = 1000;
    for (const SelectItem& item : c.items) {
        std::vector<OutColumn> cols;
        const Expr& e = *item.expr;
        if (e.kind == Kind::Star) {
            std::vector<const Source*> sources;
            if (e.parts.isEmpty()) {
                for (const Source& s : scope.sources()) sources.push_back(&s);
            } else {
                const Source* s = scope.find(e.parts.join(u'.'));
                if (!s) fail(e);
                sources.push_back(s);
            }
            for (const Source* s : sources) {
                if (!s->columnsKnown) {
                    OutColumn oc;
                    oc.sql = q(s->qualifier) + QStringLiteral(".*");
                    oc.unknownGroup = true;
                    cols.push_back(oc);
                    continue;
                }
                for (const QString& col : s->columns) {
                    // Its SQL and "Table.Field" name are written only if needed.
                    OutColumn oc;
                    oc.fromStar = true;
                    oc.base = col;
                    oc.columnDerived = true;
                    oc.source = s;
                    oc.sourceColumn = col;
                    oc.type = sourceColumnType(*s, col);
                    cols.push_back(oc);
                }
            }
        } else {
            OutColumn oc;
            // A column's value is the SQL it resolves to.
            const ColumnRef ref = e.kind == Kind::Column ? resolveColumn(e.parts, scope) : ColumnRef();
            oc.sql = e.kind == Kind::Column ? ref.sql : value(e, scope);
            oc.source = ref.source;
            oc.sourceColumn = ref.column;
            oc.type = fieldTypeOf(e, scope);
            if (!item.alias.isEmpty()) {
                oc.base = item.alias;
            } else if (e.kind == Kind::Column) {
                oc.base = ref.base;
                oc.qualified = ref.qualified;
                oc.columnDerived = !ref.isParameter;
            } else {
                oc.base = QStringLiteral("Expr%1").arg(exprNumber++);
            }
            cols.push_back(oc);
        }
        items.push_back(cols);
    }
    return items;
}

QString SqlWriter::OutColumn::sqlText() const {
    return fromStar ? qualifiedName(source->qualifier, sourceColumn) : sql;
}

QString SqlWriter::OutColumn::tableFieldName() const {
    return fromStar ? source->qualifier + u'.' + sourceColumn : qualified;
}

// Same-named columns taken from the sources are told apart by their
// source's name, as the engine names them ("Table.Field").
void SqlWriter::nameOutputs(std::vector<std::vector<OutColumn>>& items) {
    std::vector<OutColumn*> named;
    bool ascii = true;
    for (auto& cols : items)
        for (OutColumn& oc : cols)
            if (!oc.unknownGroup) {
                named.push_back(&oc);
                ascii = ascii && isAscii(oc.base);
            }
    // Names of ASCII letters alone are the same in lower case exactly when
    // they are the same ignoring case: they are compared as they stand, each
    // with each when they are few.
    std::vector<int> counts(named.size(), 0);
    if (ascii && named.size() <= 64) {
        const AsciiCaseEqual same;
        for (size_t i = 0; i < named.size(); ++i)
            for (size_t k = 0; k < named.size(); ++k) counts[i] += same(named[i]->base, named[k]->base) ? 1 : 0;
    } else if (ascii) {
        std::unordered_map<QStringView, int, AsciiCaseHash, AsciiCaseEqual> byName;
        byName.reserve(named.size());
        for (const OutColumn* oc : named) ++byName[QStringView(oc->base)];
        for (size_t i = 0; i < named.size(); ++i) counts[i] = byName[QStringView(named[i]->base)];
    } else {
        QHash<QString, int> byName;
        std::vector<QString> lower;
        for (const OutColumn* oc : named) lower.push_back(oc->base.toLower());
        for (const QString& l : lower) ++byName[l];
        for (size_t i = 0; i < named.size(); ++i) counts[i] = byName.value(lower[i]);
    }
    for (size_t i = 0; i < named.size(); ++i) {
        OutColumn& oc = *named[i];
        oc.name = (oc.columnDerived && counts[i] > 1) ? oc.tableFieldName() : oc.base;
    }
}

QStringList SqlWriter::selectList(const SelectCore& c, const std::vector<std::vector<OutColumn>>& items,
                                  const Scope& scope, bool swapped) {
    QStringList list;
    for (size_t i = 0; i < items.size(); ++i) {
        const auto& cols = items[i];
        const Expr& e = *c.items[i].expr;
        if (e.kind != Kind::Star) {
            list << cols.front().sql + QStringLiteral(" AS ") + q(cols.front().name);
            continue;
        }
        bool renamed = false;
        for (const OutColumn& oc : cols) renamed = renamed || (!oc.unknownGroup && oc.name != oc.base);
        if (renamed) {
            for (const OutColumn& oc : cols)
                list << (oc.unknownGroup ? oc.sql : oc.sqlText() + QStringLiteral(" AS ") + q(oc.name));
        } else if (!e.parts.isEmpty()) {
            list << q(scope.find(e.parts.join(u'.'))->qualifier) + QStringLiteral(".*");
        } else if (swapped) {
            // Keep the written order of the sources, which the join rewrite changes.
            for (const Source& s : scope.sources()) list << q(s.qualifier) + QStringLiteral(".*");
        } else {
            list << QStringLiteral("*");
        }
    }
    return list;
}

QString SqlWriter::subquery(const Query& qu, const Scope& scope) { return query(qu, &scope).sql; }

// ---- names ------------------------------------------------------------------

int SqlWriter::parameterIndex(const QString& name) const {
    for (size_t i = 0; i < parameters_.size(); ++i)
        if (sameTextIgnoringCase(parameters_[i].name, name)) return int(i) + 1;
    return 0;
}

QString SqlWriter::parameter(const QString& name) const {
    if (name.isEmpty()) return QStringLiteral("?");
    return QStringLiteral("?%1").arg(parameterIndex(name));
}

SqlWriter::ColumnRef SqlWriter::resolveColumn(const QStringList& parts, const Scope& scope, bool named) const {
    ColumnRef r;
    if (parts.size() == 1) {
        const QString& name = parts.first();
        if (parameterIndex(name) > 0) {
            if (named) {
                r.sql = parameter(name);
                r.base = name;
            }
            r.isParameter = true;
            return r;
        }
        r.column = name;
        if (named) {
            r.base = r.qualified = name;
            r.sql = q(name);
        }
        if (const Source* owner = scope.owner(name)) {
            r.source = owner;
            if (!named) return r;
            r.qualified = owner->qualifier.isEmpty() ? name : owner->qualifier + u'.' + name;
            // A "Table.Field" column must be qualified, or SQLite would read
            // the quoted name as written; elsewhere SQLite resolves it as the
            // engine does.
            if (name.contains(u'.')) r.sql = qualifiedName(owner->qualifier, name);
        }
        return r;
    }
    if (parts.size() == 2) {
        const QString &a = parts[0], &b = parts[1];
        if (const Source* s = scope.find(a)) {
            r.source = s;
            r.column = b;
            if (!named) return r;
            r.base = b;
            r.qualified = s->qualifier + u'.' + b;
            r.sql = qualifiedName(s->qualifier, b);
            return r;
        }
        // A column that a stored query names "Table.Field".
        const QString joined = a + u'.' + b;
        if (const Source* owner = scope.owner(joined)) {
            r.source = owner;
            r.column = joined;
            if (!named) return r;
            r.base = joined;
            r.qualified = owner->qualifier.isEmpty() ? joined : owner->qualifier + u'.' + joined;
            r.sql = qualifiedName(owner->qualifier, joined);
            return r;
        }
        // A criteria over an unnamed row source: T.Field is its Field.
        if (const Source* owner = scope.owner(b); owner && owner->qualifier.isEmpty()) {
            r.source = owner;
            r.column = b;
            if (!named) return r;
            r.base = r.qualified = b;
            r.sql = q(b);
            return r;
        }
        // The Field that a stored query of the FROM clause takes from its
        // own source T.
        if (const auto match = byOrigin(a, b, scope)) {
            r.source = match->source;
            r.column = match->column;
            if (!named) return r;
            r.base = b;
            r.qualified = joined;
            r.sql = qualifiedName(match->source->qualifier, match->column);
            return r;
        }
        r.column = b;
        if (!named) return r;
        r.base = b;
        r.qualified = joined;
        r.sql = q(a) + u'.' + q(b);
        return r;
    }
    if (parts.size() == 3) {
        const QString column = parts[1] + u'.' + parts[2];
        r.column = column;
        if (const Source* s = scope.find(parts[0])) {
            r.source = s;
            if (!named) return r;
            r.base = column;
            r.qualified = s->qualifier + u'.' + column;
            r.sql = qualifiedName(s->qualifier, column);
            return r;
        }
        if (!named) return r;
        r.base = column;
        r.qualified = parts.join(u'.');
        r.sql = q(parts[0]) + u'.' + q(column);
        return r;
    }
    throwSyntax(ErrorKind::Expression, parts.join(u'.'));
}

}  // namespace kl::jet
