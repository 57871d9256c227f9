#include "platform/print/PrintFonts.h"

#include <QFontMetricsF>

#include <cmath>

namespace kl {

QString installedFamily(const QString& fontName) {
    const QString key = fontName.trimmed().toLower();
    if (key == QLatin1String("arial"))
        return QStringLiteral("Liberation Sans");
    if (key == QLatin1String("times new roman"))
        return QStringLiteral("Liberation Serif");
    if (key == QLatin1String("courier new"))
        return QStringLiteral("Liberation Mono");
    return fontName;
}

QFont twipsFont(const PrintFont& font) {
    QFont f(installedFamily(font.name));
    // Twenty twips to the point.
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(font.size * 20.0))));
    f.setBold(font.bold);
    f.setItalic(font.italic);
    f.setUnderline(font.underline);
    f.setKerning(false);
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setStyleStrategy(QFont::ForceOutline);
    return f;
}

double textWidthTwips(const QString& text, const PrintFont& font) {
    return QFontMetricsF(twipsFont(font)).horizontalAdvance(text);
}

double lineHeightTwips(const PrintFont& font) {
    return QFontMetricsF(twipsFont(font)).lineSpacing();
}

double ascentTwips(const PrintFont& font) {
    return QFontMetricsF(twipsFont(font)).ascent();
}

double averageCharWidthTwips(const PrintFont& font) {
    return QFontMetricsF(twipsFont(font)).averageCharWidth();
}

}  // namespace kl
