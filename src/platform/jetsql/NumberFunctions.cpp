// Int, Fix, Abs, Sgn, Round and the operators SQLite does differently:
// / always divides as reals, \ and Mod work on operands rounded to whole
// numbers, ^ is the power. Division by zero is error 11.

#include "platform/jetsql/Functions.h"

#include "platform/base/AppError.h"
#include "platform/base/VbConvert.h"
#include "platform/jetsql/SqlValues.h"

#include <cmath>

namespace kl::jet {
namespace {

double num(const Variant& v) { return v.isNumber() ? v.numberValue() : CDbl(v); }

// An operand of \ and Mod: rounded half to even to a Long.
qint64 integerOperand(const Variant& v) {
    const double r = roundHalfEven(num(v), 0);
    if (r < -2147483648.0 || r > 2147483647.0) raiseError(kl::err::Overflow);
    return qint64(r);
}

Variant intFn(const std::vector<Variant>& a) { return Int(a[0]); }
Variant fixFn(const std::vector<Variant>& a) { return Fix(a[0]); }

Variant absFn(const std::vector<Variant>& a) {
    if (a[0].type() == Variant::Type::Long || a[0].type() == Variant::Type::Integer)
        return Variant(qint64(std::llabs(a[0].integerValue())));
    return Variant::fromDouble(std::fabs(num(a[0])));
}

Variant sgnFn(const std::vector<Variant>& a) {
    const double v = num(a[0]);
    return Variant(v > 0 ? 1 : (v < 0 ? -1 : 0));
}

Variant roundFn(const std::vector<Variant>& a) {
    const qint64 decimals = a.size() > 1 ? wholeNumber(a[1]) : 0;
    if (decimals < 0) raiseError(kl::err::InvalidProcedureCall);
    return Variant::fromDouble(roundHalfEven(num(a[0]), int(decimals)));
}

Variant divFn(const std::vector<Variant>& a) {
    const double d = num(a[1]);
    if (d == 0) raiseError(kl::err::DivisionByZero);
    return Variant::fromDouble(num(a[0]) / d);
}

Variant idivFn(const std::vector<Variant>& a) {
    const qint64 d = integerOperand(a[1]);
    if (d == 0) raiseError(kl::err::DivisionByZero);
    return Variant(integerOperand(a[0]) / d);
}

Variant modFn(const std::vector<Variant>& a) {
    const qint64 d = integerOperand(a[1]);
    if (d == 0) raiseError(kl::err::DivisionByZero);
    return Variant(integerOperand(a[0]) % d);
}

Variant powFn(const std::vector<Variant>& a) {
    const double base = num(a[0]), exponent = num(a[1]);
    if (base < 0 && exponent != std::trunc(exponent)) raiseError(kl::err::InvalidProcedureCall);
    return Variant::fromDouble(std::pow(base, exponent));
}

const ScalarDefinition kNumbers[] = {
    {"jet_int", 1, intFn, true, true}, {"jet_fix", 1, fixFn, true, true},     {"jet_abs", 1, absFn, true, true},
    {"jet_sgn", 1, sgnFn, true, true}, {"jet_round", 1, roundFn, true, true}, {"jet_round", 2, roundFn, true, true},
    {"jet_div", 2, divFn, true, true}, {"jet_idiv", 2, idivFn, true, true},   {"jet_mod", 2, modFn, true, true},
    {"jet_pow", 2, powFn, true, true},
};

}  // namespace

void registerNumberFunctions(sqlite3* db) {
    for (const ScalarDefinition& d : kNumbers) registerScalar(db, d);
}

}  // namespace kl::jet
