#include "platform/db/ViewManager.h"

#include "platform/db/DbCore.h"
#include "platform/db/JetSchema.h"
#include "platform/db/QueryWords.h"
#include "platform/db/SchemaSql.h"
#include "platform/db/SqlStatement.h"

#include <QSet>

#include <algorithm>
#include <vector>

namespace kl::db {

bool ViewManager::mentions(const QString& sql, const QString& name) { return mentionsWord(sql, name); }

void ViewManager::dropView(const QString& queryName) {
    execSql(core_.handle(), QStringLiteral("DROP VIEW IF EXISTS ") + qualified(QStringLiteral("main"), queryName));
    core_.viewChanged(queryName);
}

void ViewManager::createView(const QueryInfo& query) {
    try {
        JetSchema schema(core_);
        const jet::Translation t = jet::translate(query.sql, schema);
        if (t.kind == jet::StatementKind::Select && t.parameters.isEmpty()) {
            // A view whose translation did not change stays as it is.
            const QString made =
                QStringLiteral("CREATE VIEW ") + quoteName(query.name) + QStringLiteral(" AS ") + t.sql;
            const Variant stored =
                queryScalar(core_.handle(),
                            QStringLiteral("SELECT sql FROM \"main\".sqlite_master WHERE type = 'view' AND name = ?"),
                            {Variant(query.name)});
            if (stored.isString() && stored.stringValue() == made) return;
            dropView(query.name);
            execSql(core_.handle(), QStringLiteral("CREATE VIEW ") + qualified(QStringLiteral("main"), query.name) +
                                        QStringLiteral(" AS ") + t.sql);
            core_.viewChanged(query.name);
            return;
        }
    } catch (const AppError&) {
        // Not runnable yet (a table it reads is missing, or it is an action
        // query): it stays stored without a view.
    }
    dropView(query.name);
}

void ViewManager::rebuild(const QList<QueryInfo>& pending, const std::function<bool(const QueryInfo&)>& stale,
                          const std::function<void(const QueryInfo&)>& made) {
    // A query is made once none of the other pending queries it names is
    // left, the first such in the list first; whatever remains (a cycle) is
    // made as it stands, the first left first.
    const qsizetype n = pending.size();
    std::vector<std::vector<qsizetype>> namedBy(static_cast<size_t>(n));
    std::vector<int> waitingFor(size_t(n), 0);
    std::vector<std::shared_ptr<const QueryWords>> words;
    words.reserve(size_t(n));
    for (const QueryInfo& q : pending) words.push_back(core_.queryWords().of(q.sql));
    const WordIndex index(std::move(words));
    for (qsizetype j = 0; j < n; ++j) {
        for (const qsizetype i : index.mentioning(pending[j].name)) {
            if (pending[j].id == pending[i].id) continue;
            namedBy[size_t(j)].push_back(i);
            ++waitingFor[size_t(i)];
        }
    }
    std::vector<bool> done(size_t(n), false);
    for (qsizetype round = 0; round < n; ++round) {
        qsizetype next = -1, firstLeft = -1;
        for (qsizetype i = 0; i < n && next < 0; ++i) {
            if (done[size_t(i)]) continue;
            if (firstLeft < 0) firstLeft = i;
            if (waitingFor[size_t(i)] == 0) next = i;
        }
        if (next < 0) next = firstLeft;
        if (stale(pending[next])) {
            createView(pending[next]);
            made(pending[next]);
        }
        done[size_t(next)] = true;
        for (const qsizetype i : namedBy[size_t(next)]) --waitingFor[size_t(i)];
    }
}

void ViewManager::refreshDependents(const QStringList& changedNames, When when) {
    QList<Change> changes;
    for (const QString& name : changedNames) changes << Change{name, true, {}};
    refreshDependents(changes, when);
}

void ViewManager::refreshDependents(const QList<Change>& changes, When when) {
    if (when == When::AfterTheTransaction && core_.transactionDepth() > 0) {
        core_.deferViewRefresh(changes);
        return;
    }
    QStringList names;
    for (const Change& c : changes) names << c.name;
    QList<QueryInfo> affected;
    QSet<qint64> known;
    const QList<QueryInfo>& queries = core_.catalog().queries;
    // Few names are asked about (what changed and the queries found to
    // name it), so each text is asked in turn rather than an index of all
    // their words built first. A text all of ASCII is searched in place;
    // only the others have their words read, once.
    std::vector<std::shared_ptr<const QueryWords>> words(size_t(queries.size()));
    const auto hasWord = [&](qsizetype k, const QString& folded) {
        std::shared_ptr<const QueryWords>& w = words[size_t(k)];
        if (!w) {
            if (const std::optional<bool> quick = asciiTextHasWord(queries[k].sql, folded)) return *quick;
            w = core_.queryWords().of(queries[k].sql);
        }
        return w->words().contains(folded);
    };
    for (int i = 0; i < names.size(); ++i) {
        const bool word = QueryWords::isWord(names[i]);
        const QString folded = word ? names[i].toCaseFolded() : QString();
        for (qsizetype k = 0; k < queries.size(); ++k) {
            if (!(word ? hasWord(k, folded) : mentionsWord(queries[k].sql, names[i]))) continue;
            const QueryInfo& q = queries[k];
            if (known.contains(q.id)) continue;
            known.insert(q.id);
            affected << q;
            names << q.name;
        }
    }
    // A query's translation may change when it names what changed as a
    // whole, takes whole rows of a changed table (*, TOP, DISTINCTROW),
    // names one of its changed fields, or names a query made again.
    // The queries made again: case-folded when they are words.
    QSet<QString> remadeWords;
    QStringList remadeOthers;
    const auto stale = [&](const QueryInfo& q) {
        const auto w = core_.queryWords().of(q.sql);
        const bool wholeRows = q.sql.contains(QLatin1Char('*')) || w->mentions(QStringLiteral("TOP")) ||
                               w->mentions(QStringLiteral("DISTINCTROW"));
        for (const Change& c : changes) {
            if (!w->mentions(c.name)) continue;
            if (c.whole || wholeRows) return true;
            for (const QString& field : c.fields) {
                if (w->mentions(field)) return true;
            }
        }
        return w->mentionsAny(remadeWords, remadeOthers);
    };
    rebuild(affected, stale, [&](const QueryInfo& q) {
        if (QueryWords::isWord(q.name)) {
            remadeWords.insert(q.name.toCaseFolded());
        } else {
            remadeOthers << q.name;
        }
    });
}

void ViewManager::refreshQuery(const QueryInfo& query) {
    createView(query);
    refreshDependents(QStringList{query.name});
}

}  // namespace kl::db
