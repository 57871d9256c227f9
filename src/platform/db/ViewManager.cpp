#include "platform/db/ViewManager.h"

#include "platform/db/DbCore.h"
#include "platform/db/JetSchema.h"
#include "platform/db/SchemaSql.h"
#include "platform/db/SqlStatement.h"

#include <QRegularExpression>

#include <algorithm>

namespace kl::db {

bool ViewManager::mentions(const QString& sql, const QString& name) {
    const QRegularExpression re(QStringLiteral("(?<![\\w])") + QRegularExpression::escape(name) +
                                    QStringLiteral("(?![\\w])"),
                                QRegularExpression::CaseInsensitiveOption |
                                    QRegularExpression::UseUnicodePropertiesOption);
    return re.match(sql).hasMatch();
}

void ViewManager::dropView(const QString& queryName) {
    execSql(core_.handle(), QStringLiteral("DROP VIEW IF EXISTS ") + qualified(QStringLiteral("main"), queryName));
}

void ViewManager::createView(const QueryInfo& query) {
    dropView(query.name);
    try {
        JetSchema schema(core_);
        const jet::Translation t = jet::translate(query.sql, schema);
        if (t.kind != jet::StatementKind::Select || !t.parameters.isEmpty()) return;
        execSql(core_.handle(), QStringLiteral("CREATE VIEW ") + qualified(QStringLiteral("main"), query.name) +
                                    QStringLiteral(" AS ") + t.sql);
    } catch (const AppError&) {
        // Not runnable yet (a table it reads is missing, or it is an action
        // query): it stays stored without a view.
    }
}

void ViewManager::rebuild(QList<QueryInfo> pending) {
    // A query is made once none of the other pending queries it names is
    // left; whatever remains (a cycle) is made as it stands.
    while (!pending.isEmpty()) {
        const auto ready = std::find_if(pending.begin(), pending.end(), [&](const QueryInfo& q) {
            return std::none_of(pending.begin(), pending.end(), [&](const QueryInfo& other) {
                return other.id != q.id && mentions(q.sql, other.name);
            });
        });
        const auto next = ready != pending.end() ? ready : pending.begin();
        createView(*next);
        pending.erase(next);
    }
}

void ViewManager::refreshDependents(const QStringList& changedNames) {
    QStringList names = changedNames;
    QList<QueryInfo> affected;
    for (int i = 0; i < names.size(); ++i) {
        for (const auto& q : core_.catalog().queries) {
            const bool known =
                std::any_of(affected.begin(), affected.end(), [&](const QueryInfo& a) { return a.id == q.id; });
            if (!known && mentions(q.sql, names[i])) {
                affected << q;
                names << q.name;
            }
        }
    }
    rebuild(affected);
}

void ViewManager::refreshQuery(const QueryInfo& query) {
    createView(query);
    refreshDependents({query.name});
}

}  // namespace kl::db
