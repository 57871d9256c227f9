#include "platform/report/FormulaLexer.h"

#include "platform/report/ReportErrors.h"

namespace kl::report {

namespace {

class Lexer {
public:
    explicit Lexer(const QString& formula) : s_(formula) {}

    std::vector<FormulaToken> run() {
        std::vector<FormulaToken> out;
        for (;;) {
            skipBlanks();
            if (at_ >= s_.size()) break;
            out.push_back(next());
        }
        out.push_back({FormulaToken::Type::End, QString(), int(s_.size())});
        return out;
    }

private:
    [[noreturn]] void fail(const QString& what, int position) const {
        raiseReportError(err::FormulaError,
                         QStringLiteral("%1 alla posizione %2 di \"%3\"").arg(what).arg(position + 1).arg(s_));
    }

    void skipBlanks() {
        while (at_ < s_.size() && s_[at_].isSpace()) ++at_;
    }

    FormulaToken next() {
        const QChar c = s_[at_];
        if (c == u'{') return field();
        if (c == u'\'' || c == u'"') return text(c);
        if (c.isDigit() || (c == u'.' && at_ + 1 < s_.size() && s_[at_ + 1].isDigit())) return number();
        if (c.isLetter() || c == u'_') return word();
        return symbol();
    }

    FormulaToken field() {
        const int start = at_;
        const int close = s_.indexOf(u'}', at_ + 1);
        if (close < 0) fail(QStringLiteral("campo senza la parentesi graffa di chiusura"), start);
        at_ = close + 1;
        return {FormulaToken::Type::Field, s_.mid(start + 1, close - start - 1).trimmed(), start};
    }

    // A quote of the same kind written twice inside the text stands for
    // one quote: the text goes on.
    FormulaToken text(QChar quote) {
        const int start = at_++;
        QString value;
        for (;;) {
            if (at_ >= s_.size()) fail(QStringLiteral("testo senza le virgolette di chiusura"), start);
            const QChar c = s_[at_++];
            if (c != quote) {
                value += c;
            } else if (at_ < s_.size() && s_[at_] == quote) {
                value += quote;
                ++at_;
            } else {
                break;
            }
        }
        return {FormulaToken::Type::Text, value, start};
    }

    FormulaToken number() {
        const int start = at_;
        bool point = false;
        while (at_ < s_.size() && (s_[at_].isDigit() || (s_[at_] == u'.' && !point))) {
            if (s_[at_] == u'.') point = true;
            ++at_;
        }
        return {FormulaToken::Type::Number, s_.mid(start, at_ - start), start};
    }

    FormulaToken word() {
        const int start = at_;
        while (at_ < s_.size() && (s_[at_].isLetterOrNumber() || s_[at_] == u'_')) ++at_;
        return {FormulaToken::Type::Word, s_.mid(start, at_ - start), start};
    }

    FormulaToken symbol() {
        const int start = at_;
        const QChar c = s_[at_++];
        if ((c == u'<' || c == u'>') && at_ < s_.size()) {
            const QChar d = s_[at_];
            if (d == u'=' || (c == u'<' && d == u'>')) {
                ++at_;
                return {FormulaToken::Type::Symbol, QString(c) + d, start};
            }
        }
        static const QString singles = QStringLiteral("=<>()[],-");
        if (!singles.contains(c)) fail(QStringLiteral("\"%1\" inatteso").arg(c), start);
        return {FormulaToken::Type::Symbol, QString(c), start};
    }

    const QString& s_;
    int at_ = 0;
};

}  // namespace

std::vector<FormulaToken> tokenizeFormula(const QString& formula) { return Lexer(formula).run(); }

}  // namespace kl::report
