// The field type the engine gives a computed value. SQLite keeps only
// numbers and texts, so a date worked out by a query would come back as its
// serial number and a Currency as a Double; the translator works out the
// engine's type from the expression, as the engine does:
//  - #date# literals, Date/Now/Time, DateSerial, CDate, DateValue: Date;
//    a date plus or minus a number: Date; a date minus a date: Double;
//  - CCur: Currency, CBool: Yes/No, CLng/CInt/CByte/CDbl/CSng their types;
//  - * of numbers: the more precise operand's type in the order Byte,
//    Integer (and Yes/No), Long, Single, Currency, Double; + and -: the same
//    with Currency after Double; / gives Double;
//  - Min, Max, First, Last: their argument's; Sum of a Currency: Currency;
//    Int, Fix, Abs, Round keep their argument's numeric or date type;
//  - IIf and Nz(x, y): the type both results share (a Null result takes the
//    other's, a True/False beside a Yes/No is a Yes/No).
// Anything else is left to SQLite (empty).

#include "platform/base/SameText.h"
#include "platform/jetsql/Parser.h"
#include "platform/jetsql/Scope.h"
#include "platform/jetsql/SqlWriter.h"

#include <functional>
#include <limits>

namespace kl::jet {

using namespace ast;
using Kind = Expr::Kind;

namespace {

// Stand for a Null and a True/False literal while results are merged; never
// returned (a literal True alone is the number -1).
const QString kNullType = QStringLiteral("NULL");
const QString kBooleanLiteral = QStringLiteral("TRUEFALSE");

// The order of precision of the operands of * (Currency below Double) and of
// + and - (Currency above Double: a Currency plus a Double is a Currency).
int precision(const QString& type, bool multiplication = true) {
    static const char* const order[] = {"BYTE", "INTEGER", "LONG", "SINGLE", "CURRENCY", "DOUBLE"};
    if (type == u"YESNO") return 2;
    if (type == u"COUNTER") return 3;
    if (!multiplication && type == u"CURRENCY") return 7;
    for (int i = 0; i < 6; ++i)
        if (type == QLatin1String(order[i])) return i + 1;
    return 0;
}

QString numberLiteralType(const QString& text) {
    if (text.startsWith(u'&')) return QStringLiteral("LONG");
    bool ok = false;
    const qlonglong n = text.toLongLong(&ok);
    if (ok && n >= std::numeric_limits<qint32>::min() && n <= std::numeric_limits<qint32>::max())
        return QStringLiteral("LONG");
    return QStringLiteral("DOUBLE");
}

QString morePrecise(const QString& a, const QString& b, bool multiplication) {
    const int pa = precision(a, multiplication), pb = precision(b, multiplication);
    if (pa == 0 || pb == 0) return QString();
    const QString& t = pa >= pb ? a : b;
    return t == u"YESNO" ? QStringLiteral("INTEGER") : t == u"COUNTER" ? QStringLiteral("LONG") : t;
}

QString merged(const QString& a, const QString& b) {
    if (a == kNullType) return b;
    if (b == kNullType) return a;
    if (a == kBooleanLiteral && b == u"YESNO") return b;
    if (b == kBooleanLiteral && a == u"YESNO") return a;
    return a == b ? a : QString();
}

QString arithmetic(const QString& op, const QString& l, const QString& r) {
    const bool ldate = l == u"DATETIME", rdate = r == u"DATETIME";
    if (op == u"/") return precision(l) && precision(r) ? QStringLiteral("DOUBLE") : QString();
    if (op == u"+" || op == u"-") {
        if (ldate && rdate) return op == u"-" ? QStringLiteral("DOUBLE") : QString();
        if (ldate && precision(r)) return l;
        if (rdate && precision(l) && op == u"+") return r;
    }
    if (op == u"+" || op == u"-" || op == u"*") return morePrecise(l, r, op == u"*");
    return QString();
}

const char* conversionType(const QString& name) {
    static const struct {
        const char* function;
        const char* type;
    } table[] = {{"date", "DATETIME"},  {"now", "DATETIME"},       {"time", "DATETIME"}, {"dateserial", "DATETIME"},
                 {"cdate", "DATETIME"}, {"datevalue", "DATETIME"}, {"ccur", "CURRENCY"}, {"cbool", "YESNO"},
                 {"clng", "LONG"},      {"cint", "INTEGER"},       {"cbyte", "BYTE"},    {"cdbl", "DOUBLE"},
                 {"csng", "SINGLE"}};
    for (const auto& t : table)
        if (name == QLatin1String(t.function)) return t.type;
    return nullptr;
}

}  // namespace

namespace {

// The recursive part, which may answer kNullType.
struct TypeReader {
    const SqlWriter& w;
    const Scope& scope;
    std::function<QString(const Source&, const QString&)> columnType;

    QString operator()(const Expr& e) const {
        switch (e.kind) {
        case Kind::Number: return numberLiteralType(e.text);
        case Kind::Date: return QStringLiteral("DATETIME");
        case Kind::Null: return kNullType;
        case Kind::Boolean: return kBooleanLiteral;
        case Kind::Paren: return (*this)(*e.args[0]);
        case Kind::Column: {
            const SqlWriter::ColumnRef ref = w.resolveColumn(e.parts, scope, false);
            return ref.source ? columnType(*ref.source, ref.column) : QString();
        }
        case Kind::Unary:
            if (e.text == u"NOT") return QString();
            return clean((*this)(*e.args[0]));
        case Kind::Binary: return arithmetic(e.text, clean((*this)(*e.args[0])), clean((*this)(*e.args[1])));
        case Kind::Call: return call(e);
        default: return QString();
        }
    }

    static QString clean(const QString& t) { return t == kNullType || t == kBooleanLiteral ? QString() : t; }

    QString call(const Expr& e) const {
        const FunctionInfo* f = findFunction(e.text);
        if (!f) return QString();
        const QString name = QLatin1String(f->name);
        if (const char* t = conversionType(name)) return QLatin1String(t);
        if (e.args.empty()) return QString();
        const QString first = clean((*this)(*e.args[0]));
        if (name == u"min" || name == u"max" || name == u"first" || name == u"last") return first;
        if (name == u"sum") return first == u"CURRENCY" ? first : QString();
        if (name == u"int" || name == u"fix" || name == u"abs" || name == u"round")
            return precision(first) || first == u"DATETIME" ? first : QString();
        if (f->form == FunctionInfo::Form::IIf && e.args.size() == 3)
            return merged((*this)(*e.args[1]), (*this)(*e.args[2]));
        if (f->form == FunctionInfo::Form::Nz && e.args.size() == 2)
            return merged((*this)(*e.args[0]), (*this)(*e.args[1]));
        return QString();
    }
};

}  // namespace

QString SqlWriter::fieldTypeOf(const Expr& e, const Scope& scope) const {
    const TypeReader read{*this, scope,
                          [this](const Source& s, const QString& column) { return sourceColumnType(s, column); }};
    return TypeReader::clean(read(e));
}

QString SqlWriter::sourceColumnType(const Source& source, const QString& column) const {
    if (!source.types.isEmpty()) {
        for (qsizetype i = 0; i < source.columns.size() && i < source.types.size(); ++i)
            if (sameTextIgnoringCase(source.columns[i], column)) return source.types[i];
        return QString();
    }
    if (source.table.isEmpty()) return QString();
    return schema_.columnType(source.table, column).toUpper();
}

QStringList SqlWriter::storedQueryTypes(const QString& table) const {
    const QString key = table.toLower();
    if (const auto it = queryTypes_->constFind(key); it != queryTypes_->constEnd()) return *it;
    // What a statement learnt from the top is kept for the next ones (a
    // deeper reading may stop at kMaxQueryDepth, and tells less).
    const QString learntKey = QStringLiteral("types\n") + key;
    if (depth_ == 0) {
        if (const auto known = std::static_pointer_cast<const QStringList>(schema_.learnt(learntKey))) {
            queryTypes_->insert(key, *known);
            return *known;
        }
    }
    queryTypes_->insert(key, {});  // while it is read: a query that reaches itself finds nothing
    QStringList types;
    const bool read = readStoredSelect(table, [&](SqlWriter& reader, const Query& query) {
        const QueryOut out = reader.query(query, nullptr);
        if (out.columnsKnown) types = out.types;
    });
    if (!read) types.clear();
    queryTypes_->insert(key, types);
    if (depth_ == 0) schema_.learn(learntKey, std::make_shared<const QStringList>(types));
    return types;
}

}  // namespace kl::jet
