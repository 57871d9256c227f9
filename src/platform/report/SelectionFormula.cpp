#include "platform/report/SelectionFormula.h"

#include "platform/report/FormulaLexer.h"
#include "platform/report/ReportErrors.h"

#include <QDate>

namespace kl::report {

namespace {

// A column name as the engine allows it: not empty, no leading blank, no
// exclamation mark, accent grave, brackets or control characters. A period
// stays: a query's column may be named "Table.Field".
bool isFieldName(const QString& name) {
    if (name.isEmpty() || name.front().isSpace()) return false;
    for (const QChar c : name) {
        if (c.unicode() < 32 || c == u'!' || c == u'`' || c == u'[' || c == u']') return false;
    }
    return true;
}

using Type = FormulaToken::Type;

// Brackets and "not"s nested deeper than this are refused as a formula error
// rather than recursed into until the stack runs out.
constexpr int kMaxNesting = 100;

class FormulaParser {
public:
    FormulaParser(const QString& formula, const QStringList& tables)
        : formula_(formula), tables_(tables), tokens_(tokenizeFormula(formula)) {}

    SelectionCondition run() {
        SelectionCondition result;
        if (peek().type == Type::End) return result;
        result.sql = orCondition();
        if (peek().type != Type::End) fail(QStringLiteral("\"%1\" inatteso").arg(peek().text));
        result.values = std::move(values_);
        return result;
    }

private:
    const FormulaToken& peek() const { return tokens_[at_]; }
    const FormulaToken& take() { return tokens_[at_ < tokens_.size() - 1 ? at_++ : at_]; }

    [[noreturn]] void fail(const QString& what) const {
        raiseReportError(err::FormulaError, QStringLiteral("%1 alla posizione %2 di \"%3\"")
                                                .arg(what)
                                                .arg(peek().position + 1)
                                                .arg(formula_));
    }

    bool atWord(const char* word) const {
        return peek().type == Type::Word && peek().text.compare(QLatin1String(word), Qt::CaseInsensitive) == 0;
    }
    bool takeWord(const char* word) {
        if (!atWord(word)) return false;
        ++at_;
        return true;
    }
    bool atSymbol(const char* symbol) const {
        return peek().type == Type::Symbol && peek().text == QLatin1String(symbol);
    }
    bool takeSymbol(const char* symbol) {
        if (!atSymbol(symbol)) return false;
        ++at_;
        return true;
    }
    void expectSymbol(const char* symbol) {
        if (!takeSymbol(symbol)) fail(QStringLiteral("atteso \"%1\"").arg(QLatin1String(symbol)));
    }

    QString orCondition() {
        QString sql = andCondition();
        while (takeWord("or")) sql = QStringLiteral("(%1 OR %2)").arg(sql, andCondition());
        return sql;
    }

    QString andCondition() {
        QString sql = notCondition();
        while (takeWord("and")) sql = QStringLiteral("(%1 AND %2)").arg(sql, notCondition());
        return sql;
    }

    // One level deeper for the life of the object.
    class Nested {
    public:
        explicit Nested(FormulaParser& p) : p_(p) {
            if (++p_.depth_ > kMaxNesting) p_.fail(QStringLiteral("formula annidata troppo in profondità"));
        }
        ~Nested() { --p_.depth_; }
        Nested(const Nested&) = delete;
        Nested& operator=(const Nested&) = delete;

    private:
        FormulaParser& p_;
    };

    QString notCondition() {
        if (takeWord("not")) {
            const Nested nested(*this);
            return QStringLiteral("(NOT %1)").arg(notCondition());
        }
        return primary();
    }

    QString primary() {
        if (takeSymbol("(")) {
            const Nested nested(*this);
            const QString inner = orCondition();
            expectSymbol(")");
            return inner;
        }
        if (takeWord("isnull")) {
            expectSymbol("(");
            const QString column = field();
            expectSymbol(")");
            return column + QStringLiteral(" IS NULL");
        }
        const QString left = operand();
        if (takeWord("in")) return left + QStringLiteral(" IN (") + valueList() + u')';
        const QString op = comparison();
        return QStringLiteral("%1 %2 %3").arg(left, op, operand());
    }

    QString comparison() {
        static const char* const operators[] = {"=", "<>", "<", ">", "<=", ">="};
        for (const char* op : operators)
            if (takeSymbol(op)) return QLatin1String(op);
        fail(QStringLiteral("atteso un confronto"));
    }

    QString valueList() {
        expectSymbol("[");
        QStringList items{literal()};
        while (takeSymbol(",")) items << literal();
        expectSymbol("]");
        return items.join(QStringLiteral(", "));
    }

    QString operand() { return peek().type == Type::Field ? field() : literal(); }

    // {Table.Field} as the bracketed column of the report's data.
    QString field() {
        if (peek().type != Type::Field) fail(QStringLiteral("atteso un campo"));
        const QString ref = take().text;
        const int dot = ref.indexOf(u'.');
        const QString table = ref.left(dot).trimmed();
        const QString column = dot < 0 ? QString() : ref.mid(dot + 1).trimmed();
        if (dot < 0 || !isFieldName(column)) {
            --at_;
            fail(QStringLiteral("il campo {%1} non è nella forma Tabella.Campo").arg(ref));
        }
        if (!tables_.contains(table, Qt::CaseInsensitive)) {
            --at_;
            fail(QStringLiteral("la tabella %1 non è tra i dati del report (%2)").arg(table, tables_.join(u',')));
        }
        return u'[' + column + u']';
    }

    QString literal() {
        if (peek().type == Type::Text) return bind(Variant(take().text));
        if (peek().type == Type::Number) return bind(number(false));
        if (takeSymbol("-")) {
            if (peek().type != Type::Number) fail(QStringLiteral("atteso un numero"));
            return bind(number(true));
        }
        if (takeWord("date")) return bind(date());
        fail(peek().type == Type::End ? QStringLiteral("atteso un valore")
                                      : QStringLiteral("\"%1\" inatteso").arg(peek().text));
    }

    Variant number(bool negative) {
        const QString digits = take().text;
        if (!digits.contains(u'.')) {
            bool ok = false;
            const qint64 n = digits.toLongLong(&ok);
            if (ok) return Variant(negative ? -n : n);
        }
        const double d = digits.toDouble();
        return Variant(negative ? -d : d);
    }

    Variant date() {
        expectSymbol("(");
        int parts[3] = {0, 0, 0};
        for (int i = 0; i < 3; ++i) {
            if (i > 0) expectSymbol(",");
            if (peek().type != Type::Number || peek().text.contains(u'.'))
                fail(QStringLiteral("atteso un numero intero"));
            parts[i] = take().text.toInt();
        }
        expectSymbol(")");
        const QDate d(parts[0], parts[1], parts[2]);
        if (!d.isValid()) fail(QStringLiteral("data inesistente"));
        return Variant(d);
    }

    QString bind(const Variant& value) {
        const QString name = QStringLiteral("SelFormula%1").arg(values_.size() + 1);
        values_.append({name, value});
        return u'[' + name + u']';
    }

    const QString& formula_;
    const QStringList& tables_;
    std::vector<FormulaToken> tokens_;
    size_t at_ = 0;
    int depth_ = 0;
    BoundValues values_;
};

}  // namespace

SelectionCondition translateSelectionFormula(const QString& formula, const QStringList& tables) {
    return FormulaParser(formula, tables).run();
}

QString formulaText(const QString& value) {
    QString doubled = value;
    doubled.replace(u'\'', QStringLiteral("''"));
    return u'\'' + doubled + u'\'';
}

}  // namespace kl::report
