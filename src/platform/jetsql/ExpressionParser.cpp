// The expression grammar of the dialect, by precedence from the lowest:
// Imp, Eqv, Xor, Or, And, Not, comparisons (= <> < > <= >= Like Between In
// Is), &, + -, Mod, integer division, * /, unary -, ^.

#include "platform/jetsql/Parser.h"

namespace kl::jet {

using namespace ast;

namespace {

bool isComparisonSymbol(const Token& t) {
    static const char* const ops[] = {"=", "<>", "<", ">", "<=", ">="};
    for (const char* op : ops)
        if (t.isSymbol(op)) return true;
    return false;
}

}  // namespace

// ---- expressions ------------------------------------------------------------

ExprP Parser::wholeExpression() {
    ExprP e = expression();
    c_.expectStatementEnd();
    return e;
}

Parser::Nested::Nested(Parser& p, ErrorKind kind) : p_(p) {
    if (++p_.nesting_ > kMaxNesting) {
        --p_.nesting_;
        if (kind == ErrorKind::Expression) p_.expressionError();
        throwSyntax(kind);
    }
}

ExprP Parser::measured(std::shared_ptr<Expr> e) const {
    int below = 0;
    for (const ExprP& a : e->args) below = qMax(below, a->height);
    e->height = below + 1;
    if (e->height > kMaxHeight) expressionError();
    return e;
}

ExprP Parser::expression() {
    const Nested nested(*this, ErrorKind::Expression);
    const int saved = expressionStart_;
    expressionStart_ = c_.position();
    // A lone literal before a comma or a closing parenthesis (an INSERT's
    // values, a call's arguments) is no operand of an operator: no level
    // above its own would change it.
    const Token& first = c_.peek();
    const bool lone =
        (first.type == Token::Type::Number || first.type == Token::Type::String || first.type == Token::Type::Date) &&
        (c_.atSymbol(",", 1) || c_.atSymbol(")", 1));
    ExprP e = lone ? primary() : imp();
    // An operand right after a complete expression: an operator is missing.
    const Token& next = c_.peek();
    const bool operand = next.type == Token::Type::Number || next.type == Token::Type::String ||
                         next.type == Token::Type::Date || next.type == Token::Type::Bracketed || next.isSymbol("(") ||
                         next.isKeyword("NOT") || (next.type == Token::Type::Identifier && !isReservedWord(next.text));
    if (operand) expressionError();
    expressionStart_ = saved;
    return e;
}

void Parser::expressionError() const {
    const Token& t = c_.peek();
    const int end = t.type == Token::Type::End ? int(c_.sql().size()) : t.position + 1;
    throwSyntax(ErrorKind::Expression, c_.sql().mid(expressionStart_, qMax(1, end - expressionStart_)));
}

ExprP Parser::binary(const QString& op, ExprP l, ExprP r) const {
    auto e = makeExpr(Expr::Kind::Binary, l->position);
    e->text = op;
    e->args = {std::move(l), std::move(r)};
    return measured(e);
}

ExprP Parser::imp() {
    ExprP l = eqv();
    while (c_.takeKeyword("IMP")) l = binary("IMP", l, eqv());
    return l;
}

ExprP Parser::eqv() {
    ExprP l = xorLevel();
    while (c_.takeKeyword("EQV")) l = binary("EQV", l, xorLevel());
    return l;
}

ExprP Parser::xorLevel() {
    ExprP l = orLevel();
    while (c_.takeKeyword("XOR")) l = binary("XOR", l, orLevel());
    return l;
}

ExprP Parser::orLevel() {
    ExprP l = andLevel();
    while (c_.takeKeyword("OR")) l = binary("OR", l, andLevel());
    return l;
}

ExprP Parser::andLevel() {
    ExprP l = notLevel();
    while (c_.takeKeyword("AND")) l = binary("AND", l, notLevel());
    return l;
}

ExprP Parser::notLevel() {
    if (c_.atKeyword("NOT")) {
        const Nested nested(*this, ErrorKind::Expression);
        auto e = makeExpr(Expr::Kind::Unary, c_.take().position);
        e->text = QStringLiteral("NOT");
        e->args = {notLevel()};
        return measured(e);
    }
    return comparison();
}

ExprP Parser::comparison() {
    ExprP l = concat();
    while (true) {
        if (isComparisonSymbol(c_.peek())) {
            const QString op = c_.take().text;
            l = binary(op, l, concat());
            continue;
        }
        bool negated = false;
        if (c_.atKeyword("NOT") && (c_.atKeyword("LIKE", 1) || c_.atKeyword("BETWEEN", 1) || c_.atKeyword("IN", 1))) {
            c_.take();
            negated = true;
        }
        if (c_.takeKeyword("LIKE")) {
            auto e = makeExpr(Expr::Kind::Like, l->position);
            e->args = {l, concat()};
            e->negated = negated;
            l = measured(e);
        } else if (c_.takeKeyword("BETWEEN")) {
            auto e = makeExpr(Expr::Kind::Between, l->position);
            ExprP low = concat();
            if (!c_.takeKeyword("AND")) expressionError();
            e->args = {l, low, concat()};
            e->negated = negated;
            l = measured(e);
        } else if (c_.takeKeyword("IN")) {
            if (!c_.takeSymbol("(")) expressionError();
            std::shared_ptr<Expr> e;
            if (c_.atKeyword("SELECT")) {
                e = makeExpr(Expr::Kind::InQuery, l->position);
                e->args = {l};
                e->query = query();
            } else {
                e = makeExpr(Expr::Kind::InList, l->position);
                e->args = {l};
                do e->args.push_back(expression());
                while (c_.takeSymbol(","));
            }
            if (!c_.takeSymbol(")")) expressionError();
            e->negated = negated;
            l = measured(e);
        } else if (!negated && c_.takeKeyword("IS")) {
            auto e = makeExpr(Expr::Kind::IsNull, l->position);
            e->negated = c_.takeKeyword("NOT");
            if (!c_.takeKeyword("NULL")) expressionError();
            e->args = {l};
            l = measured(e);
        } else {
            if (negated) expressionError();
            break;
        }
    }
    return l;
}

ExprP Parser::concat() {
    ExprP l = additive();
    while (c_.takeSymbol("&")) l = binary("&", l, additive());
    return l;
}

ExprP Parser::additive() {
    ExprP l = modLevel();
    while (c_.atSymbol("+") || c_.atSymbol("-")) {
        const QString op = c_.take().text;
        l = binary(op, l, modLevel());
    }
    return l;
}

ExprP Parser::modLevel() {
    ExprP l = intDiv();
    while (c_.takeKeyword("MOD")) l = binary("MOD", l, intDiv());
    return l;
}

ExprP Parser::intDiv() {
    ExprP l = multiplicative();
    while (c_.takeSymbol("\\")) l = binary("\\", l, multiplicative());
    return l;
}

ExprP Parser::multiplicative() {
    ExprP l = unary();
    while (c_.atSymbol("*") || c_.atSymbol("/")) {
        const QString op = c_.take().text;
        l = binary(op, l, unary());
    }
    return l;
}

ExprP Parser::unary() {
    if (c_.atSymbol("-") || c_.atSymbol("+")) {
        const Nested nested(*this, ErrorKind::Expression);
        auto e = makeExpr(Expr::Kind::Unary, c_.position());
        e->text = c_.take().text;
        e->args = {unary()};
        return measured(e);
    }
    return power();
}

ExprP Parser::power() {
    ExprP l = primary();
    while (c_.takeSymbol("^")) l = binary("^", l, powerOperand());
    return l;
}

ExprP Parser::powerOperand() {
    if (c_.atSymbol("-") || c_.atSymbol("+")) {
        const Nested nested(*this, ErrorKind::Expression);
        auto e = makeExpr(Expr::Kind::Unary, c_.position());
        e->text = c_.take().text;
        e->args = {powerOperand()};
        return measured(e);
    }
    return primary();
}

ExprP Parser::primary() {
    const Token& t = c_.peek();
    switch (t.type) {
    case Token::Type::Number: {
        auto e = makeExpr(Expr::Kind::Number, t.position);
        e->text = c_.take().text;
        return e;
    }
    case Token::Type::String: {
        auto e = makeExpr(Expr::Kind::String, t.position);
        e->text = c_.take().text;
        return e;
    }
    case Token::Type::Date: {
        auto e = makeExpr(Expr::Kind::Date, t.position);
        e->text = c_.take().text;  // the translator turns it into a serial
        return e;
    }
    case Token::Type::Symbol:
        if (t.isSymbol("(")) return parenthesised();
        if (t.isSymbol("?")) return makeExpr(Expr::Kind::Parameter, c_.take().position);
        expressionError();
    case Token::Type::Identifier:
    case Token::Type::Bracketed: return callOrColumn();
    case Token::Type::End: break;
    }
    expressionError();
}

ExprP Parser::parenthesised() {
    const int pos = c_.take().position;
    if (c_.atKeyword("SELECT")) {
        auto e = makeExpr(Expr::Kind::Subquery, pos);
        e->query = query();
        if (!c_.takeSymbol(")")) expressionError();
        return e;
    }
    auto e = makeExpr(Expr::Kind::Paren, pos);
    e->args = {expression()};
    if (!c_.takeSymbol(")")) expressionError();
    return measured(e);
}

ExprP Parser::callOrColumn() {
    const Token t = c_.peek();
    const int pos = t.position;
    if (t.type == Token::Type::Identifier) {
        if (t.isKeyword("NULL")) {
            c_.take();
            return makeExpr(Expr::Kind::Null, pos);
        }
        for (const char* kw : {"TRUE", "YES", "FALSE", "NO"}) {
            if (t.isKeyword(kw)) {
                c_.take();
                auto e = makeExpr(Expr::Kind::Boolean, pos);
                e->number = (t.isKeyword("TRUE") || t.isKeyword("YES")) ? -1 : 0;
                return e;
            }
        }
        if (t.isKeyword("EXISTS")) {
            c_.take();
            if (!c_.takeSymbol("(") || !c_.atKeyword("SELECT")) expressionError();
            auto e = makeExpr(Expr::Kind::Exists, pos);
            e->query = query();
            if (!c_.takeSymbol(")")) expressionError();
            return e;
        }
        if (isReservedWord(t.text) && !((t.isKeyword("LEFT") || t.isKeyword("RIGHT")) && c_.atSymbol("(", 1)))
            expressionError();
        if (c_.atSymbol("(", 1)) {
            c_.take();
            c_.take();
            auto e = makeExpr(Expr::Kind::Call, pos);
            e->text = t.text;
            if (c_.takeSymbol("*")) {
                e->star = true;
            } else if (!c_.atSymbol(")")) {
                do e->args.push_back(expression());
                while (c_.takeSymbol(","));
            }
            if (!c_.takeSymbol(")")) expressionError();
            return measured(e);
        }
    }
    QStringList parts{c_.take().text};
    while (c_.atSymbol(".") || c_.atSymbol("!")) {
        if (c_.atSymbol("*", 1)) {
            c_.take();
            c_.take();
            auto e = makeExpr(Expr::Kind::Star, pos);
            e->parts = parts;
            return e;
        }
        if (!c_.peek(1).isName()) expressionError();
        c_.take();
        parts << c_.take().text;
    }
    auto e = makeExpr(Expr::Kind::Column, pos);
    e->parts = parts;
    return e;
}

}  // namespace kl::jet
