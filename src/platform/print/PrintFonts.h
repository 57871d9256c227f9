#pragma once

#include "platform/base/FontFaces.h"  // installedFamily: the faces of the form fonts
#include "platform/print/PrintJob.h"

#include <QFont>
#include <QString>

namespace kl {

// The font to draw a PrintFont with, sized in twips (one pixel = one twip),
// unhinted and without kerning, so that widths do not depend on the device.
QFont twipsFont(const PrintFont& font);

// Measures in twips of the current font, the same on every device.
double textWidthTwips(const QString& text, const PrintFont& font);
double lineHeightTwips(const PrintFont& font);  // one printed line
double ascentTwips(const PrintFont& font);      // top of the line to the baseline
double averageCharWidthTwips(const PrintFont& font);

}  // namespace kl
