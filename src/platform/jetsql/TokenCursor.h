#pragma once

#include "platform/jetsql/JetErrors.h"
#include "platform/jetsql/Lexer.h"

#include <QList>
#include <QString>

namespace kl::jet {

// Walks the tokens of one statement for the parsers.
class TokenCursor {
public:
    explicit TokenCursor(const QString& sql);

    const QString& sql() const { return sql_; }
    // Past the end, the End token. Asked at each level of an expression,
    // so defined here to be inlined.
    const Token& peek(int ahead = 0) const {
        const qsizetype i = index_ + ahead;
        return tokens_[i < tokens_.size() ? i : tokens_.size() - 1];
    }
    // The token read; it stays valid as long as the cursor.
    const Token& take() {
        const Token& t = peek();
        if (index_ < tokens_.size() - 1) ++index_;
        return t;
    }
    int position() const { return peek().position; }
    // Back to the first token, for reading the text again another way.
    void rewind() { index_ = 0; }

    bool atKeyword(const char* kw, int ahead = 0) const { return peek(ahead).isKeyword(kw); }
    bool takeKeyword(const char* kw);
    void expectKeyword(const char* kw, ErrorKind onError);

    bool atSymbol(const char* s, int ahead = 0) const { return peek(ahead).isSymbol(s); }
    bool takeSymbol(const char* s);
    void expectSymbol(const char* s, ErrorKind onError);

    // A table, column or alias name (plain or bracketed). Plain reserved
    // words are refused.
    bool atName(int ahead = 0) const;
    QString takeName(ErrorKind onError);

    // End of statement: nothing left but an optional ';'.
    bool atStatementEnd() const;
    void expectStatementEnd();

private:
    QString sql_;
    QList<Token> tokens_;
    int index_ = 0;
};

// Plain words that end an expression or name a clause, so that they are never
// taken as a name or an alias when written without brackets.
bool isReservedWord(const QString& word);

}  // namespace kl::jet
