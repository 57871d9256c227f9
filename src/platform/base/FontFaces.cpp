#include "platform/base/FontFaces.h"

#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QHash>

#include <cstdio>

namespace kl {

namespace {

// Where fonts-wine puts its faces.
const QString kWineFonts = QStringLiteral("/usr/share/wine/fonts/");

const QHash<QString, QString>& families() {
    static const QHash<QString, QString> map = {
        {QStringLiteral("arial"), QStringLiteral("Liberation Sans")},
        {QStringLiteral("times new roman"), QStringLiteral("Liberation Serif")},
        {QStringLiteral("courier new"), QStringLiteral("Liberation Mono")},
        {QStringLiteral("tahoma"), QStringLiteral("Tahoma")},
        {QStringLiteral("ms sans serif"), QStringLiteral("MS Sans Serif")},
    };
    return map;
}

}  // namespace

QString installedFamily(const QString& fontName) { return families().value(fontName.trimmed().toLower(), fontName); }

QStringList programFontFiles() {
    // Tahoma regular and bold; MS Sans Serif is drawn from its bitmaps at
    // 8, 10 and 12 pt, as on the screens the windows were laid out on.
    return {kWineFonts + QStringLiteral("tahoma.ttf"), kWineFonts + QStringLiteral("tahomabd.ttf"),
            kWineFonts + QStringLiteral("ms_sans_serif.ttf")};
}

QStringList useProgramFonts() {
    QStringList missing;
    for (const QString& file : programFontFiles()) {
        if (!QFile::exists(file) || QFontDatabase::addApplicationFont(file) < 0) missing << file;
    }
    for (auto it = families().cbegin(); it != families().cend(); ++it) {
        if (it.key() != it.value().toLower()) QFont::insertSubstitution(it.key(), it.value());
    }
    QGuiApplication::setFont(defaultWindowFont());
    if (!missing.isEmpty()) {
        std::fprintf(stderr, "KL5500: font files missing (install fonts-wine): %s\n",
                     qPrintable(missing.join(QStringLiteral(", "))));
    }
    return missing;
}

QFont defaultWindowFont() {
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSize(8);
    return font;
}

}  // namespace kl
