// The expressions of the dialect written for SQLite: operators, functions,
// comparisons with the text collation, and what is known of value types.

#include "platform/jetsql/SqlWriter.h"

#include "platform/base/Clock.h"
#include "platform/base/ErrorTexts.h"
#include "platform/jetsql/DateLiteral.h"
#include "platform/jetsql/JetErrors.h"

#include <functional>

namespace kl::jet {

using namespace ast;
using Kind = Expr::Kind;

QString quoteString(const QString& text) { return enclosedIn(text, u'\''); }

namespace {

bool isComparisonOp(const QString& op) {
    return op == u"=" || op == u"<>" || op == u"<" || op == u">" || op == u"<=" || op == u">=";
}

bool isLogicalOp(const QString& op) {
    return op == u"AND" || op == u"OR" || op == u"XOR" || op == u"EQV" || op == u"IMP";
}

ValueType typeFromColumnType(const QString& type) {
    const QString t = type.toUpper();
    if (t.isEmpty()) return ValueType::Unknown;
    if (t == u"TEXT" || t == u"MEMO") return ValueType::Text;
    if (t == u"DATETIME") return ValueType::Date;
    if (t == u"YESNO") return ValueType::Boolean;
    if (t == u"BINARY" || t == u"LONGBINARY" || t == u"GUID") return ValueType::Unknown;
    return ValueType::Number;
}

bool knownNonText(ValueType t) { return t == ValueType::Number || t == ValueType::Date || t == ValueType::Boolean; }

}  // namespace

// ---- expressions ------------------------------------------------------------

QString SqlWriter::value(const Expr& e, const Scope& scope) { return expr(e, scope, Context::Value); }
QString SqlWriter::condition(const Expr& e, const Scope& scope) { return expr(e, scope, Context::Condition); }

bool SqlWriter::isBooleanKind(const Expr& e) const {
    switch (e.kind) {
    case Kind::Binary: return isComparisonOp(e.text) || isLogicalOp(e.text);
    case Kind::Unary: return e.text == u"NOT";
    case Kind::Between:
    case Kind::InList:
    case Kind::InQuery:
    case Kind::Exists:
    case Kind::IsNull: return true;
    case Kind::Like: return e.negated;
    case Kind::Call: {
        const FunctionInfo* f = findFunction(e.text);
        return f && f->form == FunctionInfo::Form::IsNull;
    }
    default: return false;
    }
}

bool SqlWriter::isColumn(const Expr& e, const Scope& scope) const {
    if (e.kind == Kind::Paren) return isColumn(*e.args[0], scope);
    return e.kind == Kind::Column && !resolveColumn(e.parts, scope, false).isParameter;
}

QString SqlWriter::expr(const Expr& e, const Scope& scope, Context ctx) {
    if (e.kind == Kind::Paren) return u'(' + expr(*e.args[0], scope, ctx) + u')';
    const QString body = exprBody(e, scope);
    // The engine's comparisons give True (-1) or False (0) as values.
    if (ctx == Context::Value && isBooleanKind(e)) return QStringLiteral("(-") + body + u')';
    return body;
}

QString SqlWriter::exprBody(const Expr& e, const Scope& scope) {
    switch (e.kind) {
    case Kind::Number: return e.text;
    case Kind::String: return quoteString(e.text);
    case Kind::Date: {
        const auto serial = parseDateLiteral(e.text, kl::clock().today().year());
        if (!serial) throwSyntax(ErrorKind::DateSyntax, u'#' + e.text + u'#');
        return QString::number(*serial, 'g', 17);
    }
    case Kind::Null: return QStringLiteral("NULL");
    case Kind::Boolean: return e.number != 0 ? QStringLiteral("-1") : QStringLiteral("0");
    case Kind::Column: return resolveColumn(e.parts, scope).sql;
    case Kind::Star: fail(e);
    case Kind::Parameter: return parameter(e.text);
    case Kind::Unary:
        if (e.text == u"NOT") return QStringLiteral("(NOT ") + condition(*e.args[0], scope) + u')';
        if (e.text == u"-") return QStringLiteral("(-") + value(*e.args[0], scope) + u')';
        return value(*e.args[0], scope);
    case Kind::Binary: return binary(e, scope);
    case Kind::Call: return call(e, scope);
    case Kind::Between: {
        checkComparable(*e.args[0], *e.args[1], scope);
        checkComparable(*e.args[0], *e.args[2], scope);
        QString v = value(*e.args[0], scope), lo = value(*e.args[1], scope);
        collated(*e.args[0], *e.args[1], scope, v, lo);
        return u'(' + v + (e.negated ? QStringLiteral(" NOT") : QString()) + QStringLiteral(" BETWEEN ") + lo +
               QStringLiteral(" AND ") + value(*e.args[2], scope) + u')';
    }
    case Kind::InList: {
        QString v = value(*e.args[0], scope);
        QStringList list;
        bool text = false;
        for (size_t i = 1; i < e.args.size(); ++i) {
            checkComparable(*e.args[0], *e.args[i], scope);
            list << value(*e.args[i], scope);
            text = text || !knownNonText(typeOf(*e.args[i], scope));
        }
        if (text && !isColumn(*e.args[0], scope) && !knownNonText(typeOf(*e.args[0], scope)))
            v = u'(' + v + QStringLiteral(") COLLATE JETTEXT");
        return u'(' + v + (e.negated ? QStringLiteral(" NOT IN (") : QStringLiteral(" IN (")) +
               list.join(QStringLiteral(", ")) + QStringLiteral("))");
    }
    case Kind::InQuery: {
        QString v = value(*e.args[0], scope);
        if (!isColumn(*e.args[0], scope) && !knownNonText(typeOf(*e.args[0], scope)))
            v = u'(' + v + QStringLiteral(") COLLATE JETTEXT");
        return u'(' + v + (e.negated ? QStringLiteral(" NOT IN (") : QStringLiteral(" IN (")) +
               subquery(*e.query, scope) + QStringLiteral("))");
    }
    case Kind::Exists:
        return (e.negated ? QStringLiteral("(NOT EXISTS (") : QStringLiteral("(EXISTS (")) + subquery(*e.query, scope) +
               QStringLiteral("))");
    case Kind::Subquery: return u'(' + subquery(*e.query, scope) + u')';
    case Kind::IsNull:
        return u'(' + value(*e.args[0], scope) +
               (e.negated ? QStringLiteral(" IS NOT NULL)") : QStringLiteral(" IS NULL)"));
    case Kind::Like: {
        const QString like = QStringLiteral("jet_like(%1, %2)").arg(value(*e.args[0], scope), value(*e.args[1], scope));
        return e.negated ? QStringLiteral("(NOT ") + like + u')' : like;
    }
    case Kind::Paren: return u'(' + value(*e.args[0], scope) + u')';
    }
    fail(e);
}

// The engine's Currency is a whole number of ten-thousandths: sums,
// differences and products that stay Currency are exact to four decimals,
// where SQLite's doubles would carry a binary remainder (1.005 * 3 is
// 3.0149999999999997 in a double, 3.015 in Currency).
QString SqlWriter::currencyExact(const Expr& e, const Scope& scope, const QString& sql) const {
    if (fieldTypeOf(e, scope) != u"CURRENCY") return sql;
    return QStringLiteral("round(%1, 4)").arg(sql);
}

QString SqlWriter::binary(const Expr& e, const Scope& scope) {
    const QString& op = e.text;
    const Expr& l = *e.args[0];
    const Expr& r = *e.args[1];
    if (isComparisonOp(op)) return comparison(op, l, r, scope);
    if (op == u"&") return concatenation(e, scope);
    if (op == u"AND" || op == u"OR") return u'(' + condition(l, scope) + u' ' + op + u' ' + condition(r, scope) + u')';
    const QString ls = value(l, scope), rs = value(r, scope);
    if (op == u"XOR") return QStringLiteral("(((%1) <> 0) <> ((%2) <> 0))").arg(ls, rs);
    if (op == u"EQV") return QStringLiteral("(((%1) <> 0) = ((%2) <> 0))").arg(ls, rs);
    if (op == u"IMP") return QStringLiteral("(NOT ((%1) <> 0) OR ((%2) <> 0))").arg(ls, rs);
    if (op == u"+") {
        // + joins two texts; with a number on either side it adds.
        if (typeOf(l, scope) == ValueType::Text && typeOf(r, scope) == ValueType::Text)
            return u'(' + ls + QStringLiteral(" || ") + rs + u')';
        return currencyExact(e, scope, u'(' + ls + QStringLiteral(" + ") + rs + u')');
    }
    if (op == u"-" || op == u"*") return currencyExact(e, scope, u'(' + ls + u' ' + op + u' ' + rs + u')');
    if (op == u"/") return QStringLiteral("jet_div(%1, %2)").arg(ls, rs);
    if (op == u"\\") return QStringLiteral("jet_idiv(%1, %2)").arg(ls, rs);
    if (op == u"MOD") return QStringLiteral("jet_mod(%1, %2)").arg(ls, rs);
    if (op == u"^") return QStringLiteral("jet_pow(%1, %2)").arg(ls, rs);
    fail(e);
}

// Text comparisons ignore letter case: a table's text columns carry the
// JETTEXT collation; where neither side is a column, the comparison gets it.
QString SqlWriter::collated(const Expr& l, const Expr& r, const Scope& scope, QString& lsql, QString& rsql) {
    if (knownNonText(typeOf(l, scope)) || knownNonText(typeOf(r, scope))) return QString();
    const bool lcol = isColumn(l, scope), rcol = isColumn(r, scope);
    if (lcol && rcol) return QString();
    if (lcol)
        rsql = u'(' + rsql + QStringLiteral(") COLLATE JETTEXT");
    else
        lsql = u'(' + lsql + QStringLiteral(") COLLATE JETTEXT");
    return QString();
}

namespace {

const Expr& unwrapped(const Expr& e) { return e.kind == Kind::Paren ? unwrapped(*e.args[0]) : e; }

bool isNumericFieldType(const QString& type) {
    for (const char* t : {"BYTE", "INTEGER", "LONG", "COUNTER", "SINGLE", "DOUBLE", "CURRENCY"})
        if (type == QLatin1String(t)) return true;
    return false;
}

}  // namespace

// The engine refuses to compare a number with a text, even a text of digits
// ("WHERE IdAttivita = '12'"): 3464 when the statement is read, not a
// comparison that selects nothing.
void SqlWriter::checkComparable(const Expr& l, const Expr& r, const Scope& scope) const {
    const Expr& a = unwrapped(l);
    const Expr& b = unwrapped(r);
    const bool mismatch = (a.kind == Kind::String && isNumericFieldType(fieldTypeOf(b, scope))) ||
                          (b.kind == Kind::String && isNumericFieldType(fieldTypeOf(a, scope)));
    if (mismatch) throw AppError(3464, errorTextPattern(3464), QStringLiteral("jetsql"));
}

QString SqlWriter::comparison(const QString& op, const Expr& l, const Expr& r, const Scope& scope) {
    checkComparable(l, r, scope);
    QString ls = value(l, scope), rs = value(r, scope);
    collated(l, r, scope, ls, rs);
    return u'(' + ls + u' ' + op + u' ' + rs + u')';
}

QString SqlWriter::concatenation(const Expr& e, const Scope& scope) {
    // a & b & c is one call: Null only when every part is Null.
    std::vector<const Expr*> operands;
    std::function<void(const Expr&)> flatten = [&](const Expr& x) {
        if (x.kind == Kind::Binary && x.text == u"&") {
            flatten(*x.args[0]);
            flatten(*x.args[1]);
        } else {
            operands.push_back(&x);
        }
    };
    flatten(e);
    QStringList parts;
    for (const Expr* x : operands) {
        QString s = value(*x, scope);
        if (typeOf(*x, scope) == ValueType::Date) s = QStringLiteral("jet_datetext(%1)").arg(s);
        parts << s;
    }
    return QStringLiteral("jet_cat(") + parts.join(QStringLiteral(", ")) + u')';
}

QString SqlWriter::call(const Expr& e, const Scope& scope) {
    const FunctionInfo* f = findFunction(e.text);
    if (!f) throwSyntax(ErrorKind::UndefinedFunction, e.text);
    const int n = int(e.args.size());
    const bool countStar = e.star && f->form == FunctionInfo::Form::Aggregate && QLatin1String(f->name) == u"count";
    if (e.star && !countStar) fail(e);
    if (!countStar && (n < f->minArgs || n > f->maxArgs)) fail(e);

    QStringList args;
    const bool conditionFirst = f->form == FunctionInfo::Form::IIf;
    for (int i = 0; i < n; ++i)
        args << (i == 0 && conditionFirst ? condition(*e.args[0], scope) : value(*e.args[i], scope));

    switch (f->form) {
    case FunctionInfo::Form::IIf:
        return QStringLiteral("(CASE WHEN %1 THEN %2 ELSE %3 END)").arg(args[0], args[1], args[2]);
    case FunctionInfo::Form::Nz:
        // Without a default, a Null becomes an empty text in a query.
        return QStringLiteral("coalesce(%1, %2)").arg(args[0], n > 1 ? args[1] : QStringLiteral("''"));
    case FunctionInfo::Form::IsNull: return QStringLiteral("(%1 IS NULL)").arg(args[0]);
    case FunctionInfo::Form::Aggregate:
        if (countStar) return QStringLiteral("count(*)");
        if (n == 0) fail(e);
        return currencyExact(e, scope, QLatin1String(f->sqlName) + u'(' + args[0] + u')');
    case FunctionInfo::Form::DateFlag: {
        while (args.size() < f->maxArgs) args << QStringLiteral("''");
        args << (typeOf(*e.args[0], scope) == ValueType::Date ? QStringLiteral("1") : QStringLiteral("0"));
        return QLatin1String(f->sqlName) + u'(' + args.join(QStringLiteral(", ")) + u')';
    }
    case FunctionInfo::Form::Scalar: return QLatin1String(f->sqlName) + u'(' + args.join(QStringLiteral(", ")) + u')';
    }
    fail(e);
}

ValueType SqlWriter::typeOf(const Expr& e, const Scope& scope) const {
    switch (e.kind) {
    case Kind::Number: return ValueType::Number;
    case Kind::String: return ValueType::Text;
    case Kind::Date: return ValueType::Date;
    case Kind::Boolean: return ValueType::Boolean;
    case Kind::Paren: return typeOf(*e.args[0], scope);
    case Kind::Column: {
        const ColumnRef ref = resolveColumn(e.parts, scope, false);
        if (!ref.source) return ValueType::Unknown;
        return typeFromColumnType(sourceColumnType(*ref.source, ref.column));
    }
    case Kind::Unary: return e.text == u"NOT" ? ValueType::Boolean : typeOf(*e.args[0], scope);
    case Kind::Binary: {
        if (isComparisonOp(e.text) || isLogicalOp(e.text)) return ValueType::Boolean;
        if (e.text == u"&") return ValueType::Text;
        const ValueType l = typeOf(*e.args[0], scope), r = typeOf(*e.args[1], scope);
        if (e.text == u"+") {
            if (l == ValueType::Text && r == ValueType::Text) return ValueType::Text;
            if (l == ValueType::Date || r == ValueType::Date) return ValueType::Date;
            return ValueType::Number;
        }
        if (e.text == u"-" && l == ValueType::Date && r != ValueType::Date) return ValueType::Date;
        return ValueType::Number;
    }
    case Kind::Call: {
        const FunctionInfo* f = findFunction(e.text);
        if (!f) return ValueType::Unknown;
        if (f->result != ValueType::Unknown) return f->result;
        if (f->form == FunctionInfo::Form::IIf && e.args.size() == 3) {
            const ValueType a = typeOf(*e.args[1], scope), b = typeOf(*e.args[2], scope);
            return a == b ? a : ValueType::Unknown;
        }
        return e.args.empty() ? ValueType::Unknown : typeOf(*e.args[0], scope);
    }
    case Kind::Between:
    case Kind::InList:
    case Kind::InQuery:
    case Kind::Exists:
    case Kind::IsNull:
    case Kind::Like: return ValueType::Boolean;
    default: return ValueType::Unknown;
    }
}

}  // namespace kl::jet
