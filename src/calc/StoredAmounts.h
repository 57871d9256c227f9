#pragma once

#include "platform/base/Variant.h"

#include <QString>

// Euro amounts as the calculations store and pass them. The calculators and
// their sums stay unrounded; a figure is rounded only where a rule says
// "Round to two decimals": to the nearest hundredth, an exact half to the
// even digit (1.125 gives 1.12, 1.135 gives 1.14). A figure stored through
// the program's Format (a macro-item total's "########0.00") sends a decimal
// half away from zero instead.
double arrotondaImporto(double euro);

// An amount written into the text of a statement: all its significant digits
// (up to 15), a point as decimal separator, no grouping, whatever the
// machine's locale ("1234.5678", "0.1").
QString importoSql(double euro);

// An amount stored to the cent through the program's Format ("########0.00":
// a decimal half away from zero, no grouping), written with a decimal point
// into the text of a statement ("1.13" for 1.125, "-0.50"). A Null value
// gives the empty text.
QString centesimiSql(double euro);
QString centesimiSql(const kl::Variant& euro);

// An amount brought to the cent as the program's Format gives it
// ("########0.00") and read back as a number: a decimal half away from zero
// (1.005 gives 1.01, 0.125 gives 0.13, -0.125 gives -0.13).
double centesimiFormato(double euro);
