#include "calc/StoredAmounts.h"

#include "core/SqlLiterals.h"
#include "core/TextProcedures.h"
#include "platform/base/VbConvert.h"
#include "platform/base/VbFormat.h"

double arrotondaImporto(double euro) { return kl::roundHalfEven(euro, 2); }

QString importoSql(double euro) { return sqlNumero(euro); }

QString centesimiSql(double euro) { return centesimiSql(kl::Variant::fromDouble(euro)); }

QString centesimiSql(const kl::Variant& euro) {
    return VirgolaInPunto(kl::Format(euro, QStringLiteral("########0.00")));
}

double centesimiFormato(double euro) { return centesimiSql(euro).toDouble(); }
