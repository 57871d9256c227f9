#include "platform/jetsql/TokenCursor.h"

#include "platform/base/SameText.h"

#include <QSet>

#include <algorithm>
#include <array>
#include <cstring>

namespace kl::jet {

bool isReservedWord(const QString& word) {
    static constexpr const char* kWords[] = {"SELECT",    "FROM",   "WHERE",   "GROUP",    "ORDER",       "BY",
                                             "HAVING",    "UNION",  "ALL",     "DISTINCT", "DISTINCTROW", "TOP",
                                             "PERCENT",   "INTO",   "INNER",   "LEFT",     "RIGHT",       "OUTER",
                                             "JOIN",      "ON",     "AS",      "IN",       "AND",         "OR",
                                             "NOT",       "XOR",    "EQV",     "IMP",      "MOD",         "LIKE",
                                             "IS",        "NULL",   "BETWEEN", "EXISTS",   "SET",         "VALUES",
                                             "INSERT",    "UPDATE", "DELETE",  "ASC",      "DESC",        "PARAMETERS",
                                             "TRANSFORM", "PIVOT",  "WITH",    "CREATE",   "ALTER",       "DROP"};
    constexpr qsizetype kLongest = 11;
    // A plain-letter name is compared only with the words of its own
    // length, without making an upper-case copy of it.
    static const std::array<QList<QLatin1StringView>, kLongest + 1> byLength = [] {
        std::array<QList<QLatin1StringView>, kLongest + 1> lists;
        for (const char* w : kWords) lists[std::strlen(w)] << QLatin1StringView(w);
        return lists;
    }();
    static const QSet<QString> words = [] {
        QSet<QString> set;
        for (const char* w : kWords) set.insert(QString::fromLatin1(w));
        return set;
    }();
    const bool plain = std::all_of(word.begin(), word.end(), [](QChar c) { return c.unicode() < 128; });
    // Other letters may take an upper case of plain letters.
    if (!plain) return words.contains(word.toUpper());
    if (word.size() > kLongest) return false;
    for (const QLatin1StringView w : byLength[size_t(word.size())]) {
        if (sameTextIgnoringCase(word, w)) return true;
    }
    return false;
}

TokenCursor::TokenCursor(const QString& sql) : sql_(sql), tokens_(tokenize(sql)) {}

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
