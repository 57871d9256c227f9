#include "calc/StoredAmounts.h"

#include "core/SqlLiterals.h"
#include "core/TextProcedures.h"
#include "platform/base/VbConvert.h"
#include "platform/base/VbFormat.h"
#include "platform/base/VbNumberText.h"

double arrotondaImporto(double euro) { return kl::roundHalfEven(euro, 2); }

QString importoSql(double euro) { return sqlNumero(euro); }

QString centesimiSql(double euro) {
    // What Format gives a Double with "########0.00", the point for its
    // comma, without reading the pattern at every amount: the same rounding
    // of the same fifteen significant digits, a "0" before the point when
    // the integer part is nothing, no sign when every digit shown is 0.
    const kl::numbertext::FixedDigits cifre =
        kl::numbertext::fixedHalfAwayFromZero(kl::numbertext::decimalDigits(euro, 15), 2);
    const bool zero = cifre.integerDigits.isEmpty() && cifre.fractionDigits.count(u'0') == cifre.fractionDigits.size();
    QString testo;
    testo.reserve(cifre.integerDigits.size() + 4);
    if (euro < 0 && !zero) testo += u'-';
    testo += cifre.integerDigits.isEmpty() ? QStringLiteral("0") : cifre.integerDigits;
    testo += u'.';
    testo += cifre.fractionDigits;
    return testo;
}

QString centesimiSql(const kl::Variant& euro) {
    if (euro.type() == kl::Variant::Type::Double) return centesimiSql(euro.numberValue());
    return VirgolaInPunto(kl::Format(euro, QStringLiteral("########0.00")));
}

double centesimiFormato(double euro) { return centesimiSql(euro).toDouble(); }
