#include "platform/ui/Twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>

namespace kl {

namespace {

// Without a screen (no application yet) the usual 96 dots per inch.
constexpr double FallbackDpi = 96.0;

double screenDpiX() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->logicalDotsPerInchX() : FallbackDpi;
}

double screenDpiY() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->logicalDotsPerInchY() : FallbackDpi;
}

}  // namespace

int twipsToPixels(double twips, double dotsPerInch) {
    return static_cast<int>(std::lround(twips * dotsPerInch / TwipsPerInch));
}

double pixelsToTwips(double pixels, double dotsPerInch) { return pixels * TwipsPerInch / dotsPerInch; }

int twipsToPixelsX(double twips) { return twipsToPixels(twips, screenDpiX()); }
int twipsToPixelsY(double twips) { return twipsToPixels(twips, screenDpiY()); }
double pixelsToTwipsX(double pixels) { return pixelsToTwips(pixels, screenDpiX()); }
double pixelsToTwipsY(double pixels) { return pixelsToTwips(pixels, screenDpiY()); }

}  // namespace kl
