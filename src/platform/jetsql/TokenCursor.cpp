#include "platform/jetsql/TokenCursor.h"

#include <QSet>

namespace kl::jet {

bool isReservedWord(const QString& word) {
    static const QSet<QString> words = {"SELECT",    "FROM",   "WHERE",   "GROUP",    "ORDER",       "BY",
                                        "HAVING",    "UNION",  "ALL",     "DISTINCT", "DISTINCTROW", "TOP",
                                        "PERCENT",   "INTO",   "INNER",   "LEFT",     "RIGHT",       "OUTER",
                                        "JOIN",      "ON",     "AS",      "IN",       "AND",         "OR",
                                        "NOT",       "XOR",    "EQV",     "IMP",      "MOD",         "LIKE",
                                        "IS",        "NULL",   "BETWEEN", "EXISTS",   "SET",         "VALUES",
                                        "INSERT",    "UPDATE", "DELETE",  "ASC",      "DESC",        "PARAMETERS",
                                        "TRANSFORM", "PIVOT",  "WITH",    "CREATE",   "ALTER",       "DROP"};
    return words.contains(word.toUpper());
}

TokenCursor::TokenCursor(const QString& sql) : sql_(sql), tokens_(tokenize(sql)) {}

const Token& TokenCursor::peek(int ahead) const {
    const int i = qMin(index_ + ahead, int(tokens_.size()) - 1);
    return tokens_[i];
}

Token TokenCursor::take() {
    Token t = peek();
    if (index_ < tokens_.size() - 1) ++index_;
    return t;
}

bool TokenCursor::takeKeyword(const char* kw) {
    if (!atKeyword(kw)) return false;
    take();
    return true;
}

void TokenCursor::expectKeyword(const char* kw, ErrorKind onError) {
    if (!takeKeyword(kw)) throwSyntax(onError, sql_.mid(peek().position, 40));
}

bool TokenCursor::takeSymbol(const char* s) {
    if (!atSymbol(s)) return false;
    take();
    return true;
}

void TokenCursor::expectSymbol(const char* s, ErrorKind onError) {
    if (!takeSymbol(s)) throwSyntax(onError, sql_.mid(peek().position, 40));
}

bool TokenCursor::atName(int ahead) const {
    const Token& t = peek(ahead);
    if (t.type == Token::Type::Bracketed) return true;
    return t.type == Token::Type::Identifier && !isReservedWord(t.text);
}

QString TokenCursor::takeName(ErrorKind onError) {
    if (!atName()) throwSyntax(onError, sql_.mid(peek().position, 40));
    return take().text;
}

bool TokenCursor::atStatementEnd() const {
    if (peek().type == Token::Type::End) return true;
    return atSymbol(";") && peek(1).type == Token::Type::End;
}

void TokenCursor::expectStatementEnd() {
    takeSymbol(";");
    if (peek().type != Token::Type::End) throwSyntax(ErrorKind::AfterEnd);
}

}  // namespace kl::jet
