#pragma once

#include "platform/jetsql/Ast.h"
#include "platform/jetsql/FunctionTable.h"
#include "platform/jetsql/JetSql.h"
#include "platform/jetsql/Scope.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace kl::jet {

// Writes SQLite SQL from the parse tree, resolving names against the schema:
// which source a column belongs to, the "Table.Field" output names the engine
// gives to same-named columns, other database files, functions.
class SqlWriter {
public:
    SqlWriter(SchemaLookup& schema, const std::vector<ast::Parameter>& parameters);

    struct QueryOut {
        QString sql;
        QStringList columns;       // output names, in order
        bool columnsKnown = true;  // false when a * reached a source of unknown columns
        QStringList types;         // parallel to columns: see Translation::columnTypes
    };
    QueryOut query(const ast::Query& q, const Scope* parent);

    QString value(const ast::Expr& e, const Scope& scope);      // an expression used as a value
    QString condition(const ast::Expr& e, const Scope& scope);  // a WHERE/ON/HAVING condition

    // FROM elements, for SELECT, UPDATE and DELETE.
    void collectSources(const ast::FromItem& item, const QString& fromDatabase, Scope& scope);
    QString fromSql(const ast::FromItem& item, const QString& fromDatabase, const Scope& scope);
    // "schema"."Table" [AS "alias"] of a table of this or another database file.
    QString tableSql(const QString& name, const QString& database, const QString& alias);
    // The attached alias of another database file ("" for none).
    QString schemaFor(const QString& database);
    // The name SchemaLookup knows a table by ("Name" or "alias.Name").
    QString lookupName(const QString& name, const QString& database);

    ValueType typeOf(const ast::Expr& e, const Scope& scope) const;
    // The field type the engine gives the value of an expression, as a
    // canonical name ("DATETIME", "CURRENCY", "YESNO", "DOUBLE", "LONG"...),
    // or empty when it is not known (see FieldTypeOf.cpp).
    QString fieldTypeOf(const ast::Expr& e, const Scope& scope) const;

    struct ColumnRef {
        QString sql;
        QString base;       // the output name when not clashing
        QString qualified;  // "Table.Field"
        const Source* source = nullptr;
        QString column;  // the column's name in its source
        bool isParameter = false;
    };
    // With `named` false only where the column is (source, column, whether
    // a parameter) is worked out, not its SQL or output names.
    ColumnRef resolveColumn(const QStringList& parts, const Scope& scope, bool named = true) const;

private:
    enum class Context { Value, Condition };
    struct CoreOut {
        QString sql{};  // without ORDER BY / LIMIT
        QStringList columns{};
        QStringList types{};
        bool columnsKnown = true;
        Scope scope{};
        std::optional<qint64> top{};
        bool topPercent = false;
        bool distinct = false;
        // sql = select + from: "SELECT [DISTINCT] list" and " FROM ... HAVING ..."
        QString select{};
        QString from{};
    };
    // One output column of a SELECT list item as it is being named.
    struct OutColumn {
        QString sql;
        QString base;
        QString qualified;
        bool columnDerived = false;
        bool unknownGroup = false;  // "T".* of a source whose columns are unknown
        QString name;
        const Source* source = nullptr;  // the source of a field, for its origins
        QString sourceColumn;            // the field's name in that source
        QString type;                    // fieldTypeOf the column, or empty
        bool fromStar = false;           // a field of a * or T.*: sql and qualified are left empty
        QString sqlText() const;
        QString tableFieldName() const;
    };
    // An output column of a stored query and the qualifiers of the sources
    // it carries a field of under the same name: the query's own source,
    // then, when that source is a stored query too, that query's source of
    // the column, and so on. Empty for an expression, a renamed field, or a
    // "Table.Field" name given to same-named fields.
    struct ColumnOrigin {
        QString name;
        QStringList origins;
    };
    using QueryOrigins = std::vector<ColumnOrigin>;
    using OriginCache = QHash<QString, QueryOrigins>;  // by lower-case query name
    struct OriginMatch {
        const Source* source = nullptr;
        QString column;
    };

    // A writer that reads a stored query's text for the origins of its
    // columns, sharing what is already known of the other queries.
    SqlWriter(SchemaLookup& schema, const std::vector<ast::Parameter>& parameters, std::shared_ptr<OriginCache> origins,
              int depth);
    QueryOrigins originsOf(const QString& table) const;
    // The output types of a stored query (empty when it is not one, or it
    // does not translate), read from its text once per statement.
    QStringList storedQueryTypes(const QString& table) const;
    QString sourceColumnType(const Source& source, const QString& column) const;
    QueryOrigins readOrigins(const QString& table) const;
    // Parses the stored query `table` and, when it is a SELECT, hands its
    // query to `read` with a writer one level deeper that shares this one's
    // caches. False when there is no such query, it is not a SELECT, the
    // chain of queries is too deep, or it does not translate (a stored query
    // that does not translate tells nothing; the statement that reads it
    // reports its own failure).
    bool readStoredSelect(const QString& table,
                          const std::function<void(SqlWriter& reader, const ast::Query& query)>& read) const;
    QueryOrigins outputOrigins(const ast::SelectCore& c);
    std::optional<OriginMatch> byOrigin(const QString& table, const QString& column, const Scope& scope) const;

    CoreOut core(const ast::SelectCore& c, const Scope* parent);
    std::vector<std::vector<OutColumn>> outputColumns(const ast::SelectCore& c, const Scope& scope);
    static void nameOutputs(std::vector<std::vector<OutColumn>>& items);
    QStringList selectList(const ast::SelectCore& c, const std::vector<std::vector<OutColumn>>& items,
                           const Scope& scope, bool swapped);
    QString orderBy(const ast::Query& q, const CoreOut& first);
    // TOP n with ORDER BY (ties kept) and TOP n PERCENT (see SelectPredicates.cpp).
    QString topWithTies(const ast::Query& q, const CoreOut& only);
    [[noreturn]] static void refuseTop(const QString& what);
    // The GROUP BY keys that make DISTINCTROW keep one row per distinct row
    // of the tables the output comes from; none when it has no effect.
    QStringList distinctRowKeys(const ast::SelectCore& c, const std::vector<std::vector<OutColumn>>& items,
                                const Scope& scope) const;
    QString expr(const ast::Expr& e, const Scope& scope, Context ctx);
    QString exprBody(const ast::Expr& e, const Scope& scope);
    QString binary(const ast::Expr& e, const Scope& scope);
    QString comparison(const QString& op, const ast::Expr& l, const ast::Expr& r, const Scope& scope);
    QString collated(const ast::Expr& l, const ast::Expr& r, const Scope& scope, QString& lsql, QString& rsql);
    QString concatenation(const ast::Expr& e, const Scope& scope);
    void checkComparable(const ast::Expr& l, const ast::Expr& r, const Scope& scope) const;
    QString currencyExact(const ast::Expr& e, const Scope& scope, const QString& sql) const;
    QString call(const ast::Expr& e, const Scope& scope);
    QString subquery(const ast::Query& q, const Scope& scope);
    QString parameter(const QString& name) const;
    int parameterIndex(const QString& name) const;
    bool isBooleanKind(const ast::Expr& e) const;
    bool isColumn(const ast::Expr& e, const Scope& scope) const;
    [[noreturn]] void fail(const ast::Expr& e) const;

    SchemaLookup& schema_;
    std::vector<ast::Parameter> parameters_;
    QHash<QString, QString> attached_;
    // FROM subqueries, translated once for both passes, with their aliases.
    struct SubqueryOut {
        QString alias;
        QueryOut out;
    };
    QHash<const ast::FromItem*, SubqueryOut> subqueries_;
    const SubqueryOut& subqueryOf(const ast::FromItem& item);
    QString currentSql_;
    std::shared_ptr<OriginCache> origins_;
    std::shared_ptr<QHash<QString, QStringList>> queryTypes_ = std::make_shared<QHash<QString, QStringList>>();
    int depth_ = 0;  // how many stored queries deep this writer reads

public:
    // The statement text, for error messages that quote a fragment of it.
    void setStatementText(const QString& sql) { currentSql_ = sql; }
};

// 'text' with its quotes doubled.
QString quoteString(const QString& text);
// "qualifier"."column", or "column" alone for an empty qualifier.
QString qualifiedName(const QString& qualifier, const QString& column);

}  // namespace kl::jet
