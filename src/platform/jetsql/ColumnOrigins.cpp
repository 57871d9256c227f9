// Where the columns of a stored query come from. The engine reads a stored
// query as part of the statement that names it, so T.Field reaches a field
// of T that a stored query of the FROM clause passes on, even though T is
// not itself a source of the statement. The translator learns it by reading
// the stored query's text, and the texts of the queries that one reads.

#include "platform/base/SameText.h"
#include "platform/jetsql/Parser.h"
#include "platform/jetsql/Scope.h"
#include "platform/jetsql/SqlWriter.h"

#include <algorithm>

namespace kl::jet {

using namespace ast;

namespace {

bool sameName(const QString& a, const QString& b) { return sameTextIgnoringCase(a, b); }

}  // namespace

SqlWriter::QueryOrigins SqlWriter::originsOf(const QString& table) const {
    const QString key = table.toLower();
    if (const auto it = origins_->constFind(key); it != origins_->constEnd()) return *it;
    // What a statement learnt from the top is kept for the next ones (a
    // deeper reading may stop at kMaxQueryDepth, and tells less).
    const QString learntKey = QStringLiteral("origins\n") + key;
    if (depth_ == 0) {
        if (const auto known = std::static_pointer_cast<const QueryOrigins>(schema_.learnt(learntKey))) {
            origins_->insert(key, *known);
            return *known;
        }
    }
    origins_->insert(key, {});  // while it is read: a query that reaches itself finds nothing
    const QueryOrigins found = readOrigins(table);
    origins_->insert(key, found);
    if (depth_ == 0) schema_.learn(learntKey, std::make_shared<const QueryOrigins>(found));
    return found;
}

bool SqlWriter::readStoredSelect(const QString& table,
                                 const std::function<void(SqlWriter& reader, const ast::Query& query)>& read) const {
    if (depth_ >= kMaxQueryDepth) return false;
    const QString text = schema_.storedQueryText(table);
    if (text.trimmed().isEmpty()) return false;
    try {
        TokenCursor cursor(text);
        Parser parser(cursor);
        const ParsedStatement st = parser.statement();
        if (st.kind != StatementKind::Select) return false;
        SqlWriter reader(schema_, st.parameters, origins_, depth_ + 1);
        reader.queryTypes_ = queryTypes_;
        reader.setStatementText(text);
        read(reader, *st.query);
        return true;
    } catch (const AppError&) {
        return false;
    }
}

SqlWriter::QueryOrigins SqlWriter::readOrigins(const QString& table) const {
    QueryOrigins origins;
    readStoredSelect(table, [&](SqlWriter& reader, const Query& query) {
        origins = reader.outputOrigins(query.cores.front());
    });
    return origins;
}

SqlWriter::QueryOrigins SqlWriter::outputOrigins(const SelectCore& c) {
    Scope scope;
    for (const FromItemP& f : c.from) collectSources(*f, c.fromDatabase, scope);
    std::vector<std::vector<OutColumn>> items = outputColumns(c, scope);
    nameOutputs(items);

    QueryOrigins out;
    for (const auto& cols : items) {
        for (const OutColumn& oc : cols) {
            if (oc.unknownGroup) continue;
            ColumnOrigin co{oc.name, {}};
            if (oc.source && sameName(oc.name, oc.sourceColumn)) {
                co.origins << oc.source->qualifier;
                if (!oc.source->table.isEmpty() && !oc.source->otherFile) {
                    for (const ColumnOrigin& inner : originsOf(oc.source->table)) {
                        if (sameName(inner.name, oc.sourceColumn)) {
                            co.origins << inner.origins;
                            break;
                        }
                    }
                }
            }
            out.push_back(co);
        }
    }
    return out;
}

// The one column, over the stored queries of the nearest scope that has any,
// that carries `table`'s field `column`; nothing when none or several do.
std::optional<SqlWriter::OriginMatch> SqlWriter::byOrigin(const QString& table, const QString& column,
                                                          const Scope& scope) const {
    for (const Scope* s = &scope; s; s = s->parent()) {
        std::vector<OriginMatch> found;
        for (const Source& src : s->sources()) {
            if (src.table.isEmpty() || src.otherFile) continue;
            for (const ColumnOrigin& co : originsOf(src.table)) {
                if (!sameName(co.name, column) || std::none_of(co.origins.begin(), co.origins.end(),
                                                               [&](const QString& o) { return sameName(o, table); }))
                    continue;
                if (src.columnsKnown && !src.hasColumn(co.name)) continue;
                found.push_back({&src, co.name});
            }
        }
        if (found.size() == 1) return found.front();
        if (found.size() > 1) return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace kl::jet
