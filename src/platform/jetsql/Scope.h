#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace kl::jet {

// How deep stored queries over stored queries are followed when their columns
// are resolved: deep enough for any real chain, and it stops a query that
// reaches itself through others.
constexpr int kMaxQueryDepth = 16;

// A row source visible to expressions: a table, stored query or subquery of
// a FROM clause.
struct Source {
    QString qualifier;    // how expressions name it: the alias, or the table name
    QString table;        // for SchemaLookup: "Name" or "schemaAlias.Name"; empty for a subquery
    QStringList columns;  // in order; empty when unknown
    bool columnsKnown = false;
    QStringList types;       // parallel to columns when known (a subquery's or stored query's output types)
    bool otherFile = false;  // a table or stored query of another database file

    bool hasColumn(const QString& column) const;
};

// The sources of one SELECT (or UPDATE/DELETE), chained to the enclosing
// query's scope for correlated subqueries.
class Scope {
public:
    explicit Scope(const Scope* parent = nullptr) : parent_(parent) {}

    void add(Source s) { sources_.push_back(std::move(s)); }
    const std::vector<Source>& sources() const { return sources_; }
    const Scope* parent() const { return parent_; }

    // By qualifier, here then in the enclosing scopes.
    const Source* find(const QString& qualifier) const;
    // The one source of this scope (then the enclosing ones) that has the
    // column; null when none or when several here have it.
    const Source* owner(const QString& column) const;

private:
    const Scope* parent_;
    std::vector<Source> sources_;
};

}  // namespace kl::jet
