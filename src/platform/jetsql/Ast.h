#pragma once

// Parse tree of the engine's SQL, as the parser builds it and the SQL writer
// reads it. Nodes are shared and never changed after parsing.

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

namespace kl::jet::ast {

struct Query;
struct Expr;
using ExprP = std::shared_ptr<const Expr>;
using QueryP = std::shared_ptr<const Query>;

struct Expr {
    enum class Kind {
        Number,  // text: the literal
        String,  // text: the value
        Date,    // number: serial
        Null,
        Boolean,    // number: -1 or 0
        Column,     // parts: the dotted name, e.g. {"Qry", "Table.Field"}
        Star,       // parts: {} for *, {"T"} for T.*
        Parameter,  // text: declared name, or empty for a bare ?
        Unary,      // text: "-", "+", "NOT"; args[0]
        Binary,     // text: operator in upper case ("+", "&", "MOD", "AND", "<>"...); args[0..1]
        Call,       // text: function name as written; args; star for Count(*)
        Between,    // args: value, low, high; negated
        InList,     // args[0] value, args[1..] the list; negated
        InQuery,    // args[0] value, query; negated
        Exists,     // query; negated
        Subquery,   // query (scalar)
        IsNull,     // args[0]; negated for IS NOT NULL
        Like,       // args: value, pattern; negated
        Paren,      // args[0]
    };
    Kind kind = Kind::Null;
    QString text;
    double number = 0;
    QStringList parts;
    std::vector<ExprP> args;
    QueryP query;
    bool negated = false;
    bool star = false;
    int position = 0;  // where it starts in the statement text
    int height = 1;    // levels of the tree from this node down (see Parser::kMaxHeight)
};

enum class JoinType { Inner, Left, Right };

// One element of a FROM clause: a table or stored query (name, possibly in
// another database file), a subquery with its alias, or a join of two
// elements.
struct FromItem {
    enum class Kind { Table, Subquery, Join };
    Kind kind = Kind::Table;
    QString name;      // table or stored query name
    QString database;  // path of another database file, or empty
    QString alias;
    QueryP query;  // Subquery
    JoinType join = JoinType::Inner;
    std::shared_ptr<const FromItem> left, right;
    ExprP on;
};
using FromItemP = std::shared_ptr<const FromItem>;

struct SelectItem {
    ExprP expr;  // Star for * and T.*
    QString alias;
};

struct OrderItem {
    ExprP expr;
    bool descending = false;
};

// One SELECT of a query (a UNION has several).
struct SelectCore {
    enum class Quantifier { All, Distinct, DistinctRow };
    Quantifier quantifier = Quantifier::All;
    std::optional<qint64> top;
    bool topPercent = false;
    std::vector<SelectItem> items;
    QString intoTable;
    QString intoDatabase;
    std::vector<FromItemP> from;  // comma-separated elements
    QString fromDatabase;         // FROM ... IN 'file'
    ExprP where;
    std::vector<ExprP> groupBy;
    ExprP having;
};

struct Query {
    std::vector<SelectCore> cores;
    std::vector<bool> unionAll;  // between cores[i] and cores[i+1]
    std::vector<OrderItem> orderBy;
};

struct Assignment {
    QStringList target;  // column name parts
    ExprP value;
};

struct Insert {
    QString table;
    QString database;
    QStringList columns;
    std::vector<ExprP> values;  // VALUES (...)
    QueryP query;               // or INSERT ... SELECT
};

struct Update {
    FromItemP target;  // a table or a join
    std::vector<Assignment> assignments;
    ExprP where;
};

struct Delete {
    QString targetQualifier;  // T of DELETE T.* FROM ..., or empty
    std::vector<FromItemP> from;
    QString fromDatabase;
    ExprP where;
};

struct Parameter {
    QString name;
    QString type;
};

}  // namespace kl::jet::ast
