#pragma once

#include "platform/print/PrintJob.h"

#include <QFont>
#include <QString>

namespace kl {

// The installed family drawn for a font name: the metric twins stand in for
// the fonts the forms were laid out with (Arial -> Liberation Sans, Times New
// Roman -> Liberation Serif, Courier New -> Liberation Mono), so that widths
// and columns aligned with blanks come out as designed. Other names are
// passed on unchanged.
QString installedFamily(const QString& fontName);

// The font to draw a PrintFont with, sized in twips (one pixel = one twip),
// unhinted and without kerning, so that widths do not depend on the device.
QFont twipsFont(const PrintFont& font);

// Measures in twips of the current font, the same on every device.
double textWidthTwips(const QString& text, const PrintFont& font);
double lineHeightTwips(const PrintFont& font);  // one printed line
double ascentTwips(const PrintFont& font);      // top of the line to the baseline
double averageCharWidthTwips(const PrintFont& font);

}  // namespace kl
