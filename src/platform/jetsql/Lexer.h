#pragma once

#include "platform/base/SameText.h"

#include <QList>
#include <QString>

#include <cstring>

namespace kl::jet {

// One token of the engine's SQL. Keywords are not told apart here: a plain
// name is an Identifier and the parser decides by context whether it is a
// keyword (a bracketed name never is).
struct Token {
    enum class Type {
        Identifier,  // Corsi, SELECT, Left$
        Bracketed,   // [Table.Field], [;database=c:\x.mdb]
        String,      // 'abc' or "abc", quotes removed, doubled quotes undone
        Number,      // 12, 1.5, 1E3 (hex &H1F already turned to decimal)
        Date,        // #12/31/2009#: text between the hashes
        Symbol,      // ( ) , . ; ! = <> < > <= >= + - * / \ ^ & ?
        End
    };
    Type type = Type::End;
    QString text;
    int position = 0;  // offset in the statement, for messages

    bool isSymbol(const char* s) const {
        // Symbols are ASCII: compared character by character in place.
        if (type != Type::Symbol) return false;
        const QChar* c = text.constData();
        for (qsizetype i = 0; i < text.size(); ++i) {
            if (s[i] == 0 || c[i].unicode() != uchar(s[i])) return false;
        }
        return s[text.size()] == 0;
    }
    // A plain (unbracketed) name equal to the keyword, ignoring case.
    bool isKeyword(const char* kw) const {
        // Letter case aside, texts of other lengths differ.
        return type == Type::Identifier && text.size() == qsizetype(std::strlen(kw)) &&
               sameTextIgnoringCase(text, QLatin1StringView(kw));
    }
    bool isName() const { return type == Type::Identifier || type == Type::Bracketed; }
};

// Splits a statement into tokens; the list always ends with an End token.
// Throws AppError 3075 on an unterminated string, bracket or date.
QList<Token> tokenize(const QString& sql);

}  // namespace kl::jet
