#pragma once

#include <QString>

// Euro amounts as the calculations store and pass them. The calculators and
// their sums stay unrounded; a figure is rounded only where it is stored or
// where a rule says "to two decimals", and always by this one rule: to the
// nearest hundredth, an exact half to the even digit (1.125 gives 1.12,
// 1.135 gives 1.14). The program's Format would send halves away from zero;
// stored amounts do not follow it.
double arrotondaImporto(double euro);

// An amount written into the text of a statement: all its significant digits
// (up to 15), a point as decimal separator, no grouping, whatever the
// machine's locale ("1234.5678", "0.1").
QString importoSql(double euro);
