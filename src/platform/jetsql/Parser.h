#pragma once

#include "platform/jetsql/Ast.h"
#include "platform/jetsql/JetErrors.h"
#include "platform/jetsql/JetSql.h"
#include "platform/jetsql/TokenCursor.h"

#include <QString>

namespace kl::jet {

// A parsed data statement (DDL is parsed by DdlParser).
struct ParsedStatement {
    StatementKind kind = StatementKind::Other;
    std::vector<ast::Parameter> parameters;
    ast::QueryP query;  // Select, SelectInto
    std::optional<ast::Insert> insert;
    std::optional<ast::Update> update;
    std::optional<ast::Delete> remove;
};

// Recursive-descent parser of the engine's SELECT, INSERT, UPDATE and DELETE
// statements and of expressions. Throws AppError with the engine's syntax
// error numbers.
//
// Its depth is bounded, so that no text can exhaust the stack: at most
// kMaxNesting brackets, subqueries, parenthesised joins and prefix operators
// (Not, signs) inside one another, and expression trees at most kMaxHeight
// levels high (a chain of 1000 "+" is 1000 levels; SQLite itself takes no
// more than 1000). Beyond either, the statement is a syntax error: 3075 in
// an expression, 3131 in a FROM clause.
class Parser {
public:
    static constexpr int kMaxNesting = 200;
    static constexpr int kMaxHeight = 800;

    explicit Parser(TokenCursor& cursor) : c_(cursor) {}

    ParsedStatement statement();   // PARAMETERS ...; then one statement, to its end
    ast::ExprP wholeExpression();  // an expression and nothing after it

    ast::QueryP query();  // SELECT ... [UNION ...] [ORDER BY ...]
    ast::ExprP expression();

private:
    std::vector<ast::Parameter> parameters();
    ast::SelectCore selectCore();
    void selectItems(ast::SelectCore& core);
    std::vector<ast::FromItemP> fromList();
    ast::FromItemP joinExpression();
    ast::FromItemP fromPrimary();
    ast::FromItemP tableReference();
    QString optionalAlias();
    QString inDatabaseClause();
    std::vector<ast::OrderItem> orderBy();

    ast::Insert insertStatement();
    ast::Update updateStatement();
    ast::Delete deleteStatement();

    ast::ExprP imp();
    ast::ExprP eqv();
    ast::ExprP xorLevel();
    ast::ExprP orLevel();
    ast::ExprP andLevel();
    ast::ExprP notLevel();
    ast::ExprP comparison();
    ast::ExprP concat();
    ast::ExprP additive();
    ast::ExprP modLevel();
    ast::ExprP intDiv();
    ast::ExprP multiplicative();
    ast::ExprP unary();
    ast::ExprP power();
    ast::ExprP powerOperand();
    ast::ExprP primary();
    ast::ExprP callOrColumn();
    ast::ExprP parenthesised();

    [[noreturn]] void expressionError() const;
    ast::ExprP binary(const QString& op, ast::ExprP l, ast::ExprP r) const;
    // Sets e's height from its arguments; 3075 past kMaxHeight.
    ast::ExprP measured(std::shared_ptr<ast::Expr> e) const;

    // One more level of nesting while it lives; past kMaxNesting it throws
    // `kind`.
    class Nested {
    public:
        Nested(Parser& p, ErrorKind kind);
        ~Nested() { --p_.nesting_; }
        Nested(const Nested&) = delete;
        Nested& operator=(const Nested&) = delete;

    private:
        Parser& p_;
    };

    TokenCursor& c_;
    int expressionStart_ = 0;
    int nesting_ = 0;
};

// A new expression node (for the parsers).
std::shared_ptr<ast::Expr> makeExpr(ast::Expr::Kind kind, int position);

// The file named by a connect string such as ";database=c:\x.mdb" or
// "MS Access;DATABASE=c:\x.mdb;PWD=..."; a text without '=' is the path itself.
QString databaseFromConnect(const QString& connect);

}  // namespace kl::jet
