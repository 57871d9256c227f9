#pragma once

#include "platform/jetsql/Ast.h"
#include "platform/jetsql/JetSql.h"
#include "platform/jetsql/TokenCursor.h"

#include <QString>

namespace kl::jet {

// A parsed data statement (DDL is parsed by DdlParser).
struct ParsedStatement {
    StatementKind kind = StatementKind::Other;
    std::vector<ast::Parameter> parameters;
    ast::QueryP query;          // Select, SelectInto
    std::optional<ast::Insert> insert;
    std::optional<ast::Update> update;
    std::optional<ast::Delete> remove;
};

// Recursive-descent parser of the engine's SELECT, INSERT, UPDATE and DELETE
// statements and of expressions. Throws AppError with the engine's syntax
// error numbers.
class Parser {
public:
    explicit Parser(TokenCursor& cursor) : c_(cursor) {}

    ParsedStatement statement();      // PARAMETERS ...; then one statement, to its end
    ast::ExprP wholeExpression();     // an expression and nothing after it

    ast::QueryP query();              // SELECT ... [UNION ...] [ORDER BY ...]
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

    TokenCursor& c_;
    int expressionStart_ = 0;
};

// A new expression node (for the parsers).
std::shared_ptr<ast::Expr> makeExpr(ast::Expr::Kind kind, int position);

// The file named by a connect string such as ";database=c:\x.mdb" or
// "MS Access;DATABASE=c:\x.mdb;PWD=..."; a text without '=' is the path itself.
QString databaseFromConnect(const QString& connect);

}  // namespace kl::jet
