#include "platform/jetsql/FunctionTable.h"

#include <QHash>

#include <algorithm>
#include <iterator>

namespace kl::jet {
namespace {

using F = FunctionInfo::Form;
using T = ValueType;

const FunctionInfo kFunctions[] = {
    {"iif", 3, 3, F::IIf, "", T::Unknown},
    {"nz", 1, 2, F::Nz, "coalesce", T::Unknown},
    {"isnull", 1, 1, F::IsNull, "", T::Boolean},
    // aggregates
    {"sum", 1, 1, F::Aggregate, "sum", T::Number},
    {"count", 0, 1, F::Aggregate, "count", T::Number},
    {"avg", 1, 1, F::Aggregate, "avg", T::Number},
    {"min", 1, 1, F::Aggregate, "min", T::Unknown},
    {"max", 1, 1, F::Aggregate, "max", T::Unknown},
    {"first", 1, 1, F::Aggregate, "jet_first", T::Unknown},
    {"last", 1, 1, F::Aggregate, "jet_last", T::Unknown},
    // conversions
    {"cstr", 1, 1, F::DateFlag, "jet_cstr", T::Text},
    {"format", 1, 2, F::DateFlag, "jet_format", T::Text},
    {"val", 1, 1, F::Scalar, "jet_val", T::Number},
    {"clng", 1, 1, F::Scalar, "jet_clng", T::Number},
    {"cint", 1, 1, F::Scalar, "jet_cint", T::Number},
    {"cbyte", 1, 1, F::Scalar, "jet_cbyte", T::Number},
    {"cdbl", 1, 1, F::Scalar, "jet_cdbl", T::Number},
    {"csng", 1, 1, F::Scalar, "jet_csng", T::Number},
    {"ccur", 1, 1, F::Scalar, "jet_ccur", T::Number},
    {"cbool", 1, 1, F::Scalar, "jet_cbool", T::Boolean},
    {"cdate", 1, 1, F::Scalar, "jet_cdate", T::Date},
    {"datevalue", 1, 1, F::Scalar, "jet_datevalue", T::Date},
    {"str", 1, 1, F::Scalar, "jet_str", T::Text},
    // numbers
    {"int", 1, 1, F::Scalar, "jet_int", T::Number},
    {"fix", 1, 1, F::Scalar, "jet_fix", T::Number},
    {"abs", 1, 1, F::Scalar, "jet_abs", T::Number},
    {"sgn", 1, 1, F::Scalar, "jet_sgn", T::Number},
    {"round", 1, 2, F::Scalar, "jet_round", T::Number},
    // texts
    {"left", 2, 2, F::Scalar, "jet_left", T::Text},
    {"right", 2, 2, F::Scalar, "jet_right", T::Text},
    {"mid", 2, 3, F::Scalar, "jet_mid", T::Text},
    {"len", 1, 1, F::Scalar, "jet_len", T::Number},
    {"trim", 1, 1, F::Scalar, "jet_trim", T::Text},
    {"ltrim", 1, 1, F::Scalar, "jet_ltrim", T::Text},
    {"rtrim", 1, 1, F::Scalar, "jet_rtrim", T::Text},
    {"ucase", 1, 1, F::Scalar, "jet_ucase", T::Text},
    {"lcase", 1, 1, F::Scalar, "jet_lcase", T::Text},
    {"instr", 2, 4, F::Scalar, "jet_instr", T::Number},
    {"space", 1, 1, F::Scalar, "jet_space", T::Text},
    // dates
    {"date", 0, 0, F::Scalar, "jet_date", T::Date},
    {"now", 0, 0, F::Scalar, "jet_now", T::Date},
    {"time", 0, 0, F::Scalar, "jet_time", T::Date},
    {"year", 1, 1, F::Scalar, "jet_year", T::Number},
    {"month", 1, 1, F::Scalar, "jet_month", T::Number},
    {"day", 1, 1, F::Scalar, "jet_day", T::Number},
    {"hour", 1, 1, F::Scalar, "jet_hour", T::Number},
    {"minute", 1, 1, F::Scalar, "jet_minute", T::Number},
    {"second", 1, 1, F::Scalar, "jet_second", T::Number},
    {"dateserial", 3, 3, F::Scalar, "jet_dateserial", T::Date},
};

}  // namespace

const FunctionInfo* findFunction(const QString& name) {
    static const QHash<QString, const FunctionInfo*> byName = [] {
        QHash<QString, const FunctionInfo*> h;
        for (const FunctionInfo& f : kFunctions) h.insert(QString::fromLatin1(f.name), &f);
        return h;
    }();
    // A name of ASCII characters, as they all are, is lowered into a buffer
    // of its own rather than a new text.
    char16_t lowered[32];
    qsizetype n = name.size();
    if (n <= qsizetype(std::size(lowered)) &&
        std::none_of(name.begin(), name.end(), [](QChar c) { return c.unicode() >= 0x80; })) {
        std::transform(name.begin(), name.end(), lowered, [](QChar c) {
            const char16_t u = c.unicode();
            return u >= u'A' && u <= u'Z' ? char16_t(u + (u'a' - u'A')) : u;
        });
        if (n > 0 && lowered[n - 1] == u'$') --n;
        return byName.value(QString::fromRawData(reinterpret_cast<const QChar*>(lowered), n), nullptr);
    }
    QString key = name.toLower();
    if (key.endsWith(u'$')) key.chop(1);
    return byName.value(key, nullptr);
}

}  // namespace kl::jet
