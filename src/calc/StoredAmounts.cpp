#include "calc/StoredAmounts.h"

#include "core/SqlLiterals.h"
#include "platform/base/VbConvert.h"

double arrotondaImporto(double euro) { return kl::roundHalfEven(euro, 2); }

QString importoSql(double euro) { return sqlNumero(euro); }
