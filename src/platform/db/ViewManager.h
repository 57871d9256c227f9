#pragma once

#include "platform/db/CatalogModel.h"

#include <QStringList>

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

    // Makes (again) the views of the queries that mention any of the names,
    // directly or through other queries, in dependency order.
    void refreshDependents(const QStringList& changedNames);
    // Makes (again) the view of one query and of those that depend on it.
    void refreshQuery(const QueryInfo& query);
    void dropView(const QString& queryName);

    // True when the text mentions the name as a word.
    static bool mentions(const QString& sql, const QString& name);

private:
    void rebuild(const QList<QueryInfo>& pending);
    void createView(const QueryInfo& query);

    DbCore& core_;
};

}  // namespace kl::db
