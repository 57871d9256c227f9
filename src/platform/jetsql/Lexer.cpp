#include "platform/jetsql/Lexer.h"

#include "platform/jetsql/JetErrors.h"

#include <QStringList>

namespace kl::jet {
namespace {

bool isNameStart(QChar c) { return c.isLetter() || c == u'_'; }
bool isNameChar(QChar c) { return c.isLetterOrNumber() || c == u'_'; }

class Lexer {
public:
    explicit Lexer(const QString& sql) : s_(sql) {}

    QList<Token> run() {
        QList<Token> out;
        out.reserve(s_.size() / 3 + 2);
        while (true) {
            skipBlanks();
            if (i_ >= s_.size()) break;
            out.append(next());
        }
        out.append(Token{Token::Type::End, QString(), int(s_.size())});
        return out;
    }

private:
    void skipBlanks() {
        while (i_ < s_.size() && (s_[i_].isSpace() || s_[i_] == QChar(0))) ++i_;
    }

    Token next() {
        const int start = int(i_);
        const QChar c = s_[i_];
        if (c == u'\'' || c == u'"') return quoted(start, c);
        if (c == u'[') return bracketed(start);
        if (c == u'#') return dateLiteral(start);
        if (c.isDigit() || (c == u'.' && i_ + 1 < s_.size() && s_[i_ + 1].isDigit())) return number(start);
        if (c == u'&' && i_ + 1 < s_.size() && (s_[i_ + 1] == u'H' || s_[i_ + 1] == u'h') && i_ + 2 < s_.size() &&
            isHexDigit(s_[i_ + 2]))
            return hexNumber(start);
        if (isNameStart(c)) return name(start);
        return symbol(start);
    }

    static bool isHexDigit(QChar c) { return c.isDigit() || (c.toLower() >= u'a' && c.toLower() <= u'f'); }

    Token quoted(int start, QChar q) {
        QString text;
        ++i_;
        // The text runs to the next quote; a doubled quote is one of it.
        while (true) {
            const qsizetype close = s_.indexOf(q, i_);
            if (close < 0) throwSyntax(ErrorKind::StringSyntax, s_.mid(start));
            text += QStringView(s_).mid(i_, close - i_);
            i_ = close + 1;
            if (i_ < s_.size() && s_[i_] == q) {
                text += q;
                ++i_;
                continue;
            }
            break;
        }
        return Token{Token::Type::String, text, start};
    }

    Token bracketed(int start) {
        const qsizetype close = s_.indexOf(u']', i_ + 1);
        if (close < 0) throwSyntax(ErrorKind::Expression, s_.mid(start));
        Token t{Token::Type::Bracketed, s_.mid(i_ + 1, close - i_ - 1), start};
        i_ = close + 1;
        return t;
    }

    Token dateLiteral(int start) {
        const qsizetype close = s_.indexOf(u'#', i_ + 1);
        if (close < 0) throwSyntax(ErrorKind::DateSyntax, s_.mid(start));
        Token t{Token::Type::Date, s_.mid(i_ + 1, close - i_ - 1).trimmed(), start};
        i_ = close + 1;
        return t;
    }

    Token number(int start) {
        while (i_ < s_.size() && s_[i_].isDigit()) ++i_;
        if (i_ < s_.size() && s_[i_] == u'.') {
            ++i_;
            while (i_ < s_.size() && s_[i_].isDigit()) ++i_;
        }
        if (i_ < s_.size() && (s_[i_] == u'e' || s_[i_] == u'E')) {
            qsizetype j = i_ + 1;
            if (j < s_.size() && (s_[j] == u'+' || s_[j] == u'-')) ++j;
            if (j < s_.size() && s_[j].isDigit()) {
                i_ = j;
                while (i_ < s_.size() && s_[i_].isDigit()) ++i_;
            }
        }
        QString text = s_.mid(start, i_ - start);
        if (text.startsWith(u'.')) text.prepend(u'0');
        if (text.endsWith(u'.')) text.append(u'0');
        return Token{Token::Type::Number, text, start};
    }

    Token hexNumber(int start) {
        i_ += 2;
        const qsizetype from = i_;
        while (i_ < s_.size() && isHexDigit(s_[i_])) ++i_;
        bool ok = false;
        const qulonglong v = s_.mid(from, i_ - from).toULongLong(&ok, 16);
        if (!ok) throwSyntax(ErrorKind::Expression, s_.mid(start, i_ - start));
        if (i_ < s_.size() && s_[i_] == u'&') ++i_;  // type suffix &H1F&
        return Token{Token::Type::Number, QString::number(v), start};
    }

    Token name(int start) {
        while (i_ < s_.size() && isNameChar(s_[i_])) ++i_;
        if (i_ < s_.size() && s_[i_] == u'$') ++i_;  // Left$, Mid$...
        return Token{Token::Type::Identifier, s_.mid(start, i_ - start), start};
    }

    Token symbol(int start) {
        // The texts of the symbols, made once: a token shares them.
        static const QString lessGreater = QStringLiteral("<>"), lessEqual = QStringLiteral("<="),
                             greaterEqual = QStringLiteral(">=");
        const QChar c = s_[i_];
        const QChar next = i_ + 1 < s_.size() ? s_[i_ + 1] : QChar();
        const QString* two = nullptr;
        if (c == u'<' && next == u'>') two = &lessGreater;
        if ((c == u'<' && next == u'=') || (c == u'=' && next == u'<')) two = &lessEqual;
        if ((c == u'>' && next == u'=') || (c == u'=' && next == u'>')) two = &greaterEqual;
        if (two) {
            i_ += 2;
            return Token{Token::Type::Symbol, *two, start};
        }
        static const QString one = QStringLiteral("(),.;!=<>+-*/\\^&?");
        static const QStringList texts = [] {
            QStringList list;
            for (const QChar ch : one) list << QString(ch);
            return list;
        }();
        const qsizetype at = one.indexOf(c);
        if (at >= 0) {
            ++i_;
            return Token{Token::Type::Symbol, texts[at], start};
        }
        throwSyntax(ErrorKind::Expression, s_.mid(start, 20));
    }

    const QString& s_;
    qsizetype i_ = 0;
};

}  // namespace

QList<Token> tokenize(const QString& sql) { return Lexer(sql).run(); }

}  // namespace kl::jet
