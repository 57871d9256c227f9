#include "platform/print/PrintFonts.h"

#include <QFontMetricsF>

#include <cmath>
#include <memory>
#include <vector>

namespace kl {

namespace {

// A font and its metrics, made once per PrintFont: building them finds the
// font file and its tables again, which a report that measures every text
// it prints would otherwise do thousands of times.
struct MeasuredFont {
    PrintFont key;
    QFont font;
    QFontMetricsF metrics;
};

QFont makeTwipsFont(const PrintFont& font) {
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

const MeasuredFont& measured(const PrintFont& font) {
    // Per thread: fonts are not shared between threads. A program uses a
    // handful of fonts; the cache starts again if it ever holds many.
    constexpr size_t kFontsKept = 64;
    thread_local std::vector<std::unique_ptr<MeasuredFont>> kept;
    thread_local const MeasuredFont* last = nullptr;
    if (last && last->key == font) return *last;
    for (const auto& m : kept) {
        if (m->key == font) return *(last = m.get());
    }
    if (kept.size() >= kFontsKept) kept.clear();
    QFont f = makeTwipsFont(font);
    kept.push_back(std::make_unique<MeasuredFont>(MeasuredFont{font, f, QFontMetricsF(f)}));
    return *(last = kept.back().get());
}

}  // namespace

QFont twipsFont(const PrintFont& font) { return measured(font).font; }

double textWidthTwips(const QString& text, const PrintFont& font) {
    return measured(font).metrics.horizontalAdvance(text);
}

double lineHeightTwips(const PrintFont& font) { return measured(font).metrics.lineSpacing(); }

double ascentTwips(const PrintFont& font) { return measured(font).metrics.ascent(); }

double averageCharWidthTwips(const PrintFont& font) { return measured(font).metrics.averageCharWidth(); }

}  // namespace kl
