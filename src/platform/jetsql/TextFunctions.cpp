// Left, Mid, Right, Len, Trim, UCase, LCase, InStr, Space, & and LIKE.
// A Null text gives Null; other values are taken as their CStr text. A text
// longer than kMaxTextLength (StringSpace.h) is refused with 14 (out of
// string space): Space(2000000000) fails the statement, not the program.

#include "platform/jetsql/Functions.h"

#include "platform/base/AppError.h"
#include "platform/base/StringSpace.h"
#include "platform/base/VbConvert.h"
#include "platform/jetsql/JetSql.h"
#include "platform/jetsql/SqlValues.h"

#include <cmath>

namespace kl::jet {

qint64 wholeNumber(const Variant& v) {
    if (v.isNull()) raiseError(kl::err::InvalidUseOfNull);
    const double d = v.isNumber() ? v.numberValue() : CDbl(v);
    const double r = roundHalfEven(d, 0);
    if (std::fabs(r) > 2147483647.0) raiseError(kl::err::Overflow);
    return qint64(r);
}

namespace {

QString text(const Variant& v) { return v.isString() ? v.stringValue() : CStr(v); }

qint64 length(const Variant& v) {
    const qint64 n = wholeNumber(v);
    if (n < 0) raiseError(kl::err::InvalidProcedureCall);
    return n;
}

Variant leftFn(const std::vector<Variant>& a) { return Variant(text(a[0]).left(length(a[1]))); }
Variant rightFn(const std::vector<Variant>& a) { return Variant(text(a[0]).right(length(a[1]))); }

Variant midFn(const std::vector<Variant>& a) {
    if (a[0].isNull()) return Variant::null();
    const qint64 start = wholeNumber(a[1]);
    if (start < 1) raiseError(kl::err::InvalidProcedureCall);
    const QString s = text(a[0]);
    if (a.size() < 3) return Variant(s.mid(start - 1));
    return Variant(s.mid(start - 1, length(a[2])));
}

Variant lenFn(const std::vector<Variant>& a) { return Variant(qint64(text(a[0]).size())); }

QString trimLeft(const QString& s) {
    qsizetype i = 0;
    while (i < s.size() && s[i] == u' ') ++i;
    return s.mid(i);
}

QString trimRight(const QString& s) {
    qsizetype n = s.size();
    while (n > 0 && s[n - 1] == u' ') --n;
    return s.left(n);
}

// Trim removes blanks only, as the original does (tabs and line ends stay).
Variant trimFn(const std::vector<Variant>& a) { return Variant(trimRight(trimLeft(text(a[0])))); }
Variant ltrimFn(const std::vector<Variant>& a) { return Variant(trimLeft(text(a[0]))); }
Variant rtrimFn(const std::vector<Variant>& a) { return Variant(trimRight(text(a[0]))); }
Variant ucaseFn(const std::vector<Variant>& a) { return Variant(text(a[0]).toUpper()); }
Variant lcaseFn(const std::vector<Variant>& a) { return Variant(text(a[0]).toLower()); }

Variant spaceFn(const std::vector<Variant>& a) {
    const qint64 n = length(a[0]);
    checkTextLength(n);
    return Variant(QString(qsizetype(n), u' '));
}

// InStr([start,] text, sought[, compare]): 1-based position or 0. In a query
// the comparison ignores letter case unless compare is 0 (binary).
Variant instrFn(const std::vector<Variant>& a) {
    qint64 start = 1;
    size_t i = 0;
    if (a.size() >= 3) {
        start = wholeNumber(a[0]);
        if (start < 1) raiseError(kl::err::InvalidProcedureCall);
        i = 1;
    }
    if (a[i].isNull() || a[i + 1].isNull()) return Variant::null();
    const QString s = text(a[i]), sought = text(a[i + 1]);
    Qt::CaseSensitivity cs = Qt::CaseInsensitive;
    if (a.size() == 4 && !a[3].isNull() && wholeNumber(a[3]) == 0) cs = Qt::CaseSensitive;
    if (start > s.size()) return Variant(0);
    if (sought.isEmpty()) return Variant(qint64(start));
    return Variant(qint64(s.indexOf(sought, start - 1, cs) + 1));
}

// a & b & ...: Null parts count as empty; Null only when every part is Null.
Variant catFn(const std::vector<Variant>& a) {
    QString out;
    bool any = false;
    for (const Variant& v : a) {
        if (v.isNull()) continue;
        any = true;
        const QString part = text(v);
        checkTextLength(qint64(out.size()) + part.size());
        out += part;
    }
    return any ? Variant(out) : Variant::null();
}

Variant likeFn(const std::vector<Variant>& a) { return Variant(likeMatch(text(a[0]), text(a[1]))); }

const ScalarDefinition kTexts[] = {
    {"jet_left", 2, leftFn, true, true},   {"jet_right", 2, rightFn, true, true},
    {"jet_mid", 2, midFn, false, true},    {"jet_mid", 3, midFn, false, true},
    {"jet_len", 1, lenFn, true, true},     {"jet_trim", 1, trimFn, true, true},
    {"jet_ltrim", 1, ltrimFn, true, true}, {"jet_rtrim", 1, rtrimFn, true, true},
    {"jet_ucase", 1, ucaseFn, true, true}, {"jet_lcase", 1, lcaseFn, true, true},
    {"jet_space", 1, spaceFn, true, true}, {"jet_instr", -1, instrFn, false, true},
    {"jet_cat", -1, catFn, false, true},   {"jet_like", 2, likeFn, true, true},
};

}  // namespace

void registerTextFunctions(sqlite3* db) {
    for (const ScalarDefinition& d : kTexts) registerScalar(db, d);
}

}  // namespace kl::jet
