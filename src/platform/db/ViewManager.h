#pragma once

#include "platform/db/CatalogModel.h"

#include <QList>
#include <QStringList>

#include <functional>

namespace kl::db {

class DbCore;

// A stored query keeps its original text in the catalogue and runs as a
// SQLite view of its translation. The view exists when the text translates
// to a select without parameters; a query may be stored before the tables it
// reads, and its view is made again whenever a table or query it names
// changes (the translation depends on their columns).
class ViewManager {
public:
    explicit ViewManager(DbCore& core) : core_(core) {}

    // What changed of a table or stored query, for the views of the queries
    // that name it: all of it, or only the fields of these names (added,
    // removed, renamed or retyped) and where its fields stand. A query that
    // names only other fields of a table, and takes no field of it by * or
    // in a whole (TOP, DISTINCTROW), translates as before: its view stays.
    struct Change {
        QString name;
        bool whole = true;
        QStringList fields;
    };

    // Makes (again) the views of the queries that mention any of the names,
    // directly or through other queries, in dependency order: at once, or,
    // inside a transaction, once its catalogue changes are done
    // (DbCore::deferViewRefresh).
    enum class When { AfterTheTransaction, Now };
    void refreshDependents(const QList<Change>& changes, When when = When::AfterTheTransaction);
    void refreshDependents(const QStringList& changedNames, When when = When::AfterTheTransaction);
    // Makes (again) the view of one query and of those that depend on it.
    void refreshQuery(const QueryInfo& query);
    void dropView(const QString& queryName);

    // True when the text mentions the name as a word.
    static bool mentions(const QString& sql, const QString& name);

private:
    // Makes the views of the pending queries that `stale` says may have
    // changed, each after the pending ones it names; `made` learns which.
    void rebuild(const QList<QueryInfo>& pending, const std::function<bool(const QueryInfo&)>& stale,
                 const std::function<void(const QueryInfo&)>& made);
    void createView(const QueryInfo& query);

    DbCore& core_;
};

}  // namespace kl::db
