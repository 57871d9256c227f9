#include "menu/LogoFit.h"

#include <cmath>

namespace {

// Nearest integer, a half to the even one, of a single-precision value.
int arrotonda(float valore) { return static_cast<int>(std::nearbyint(valore)); }

}  // namespace

PosizioneLogo AdattaLogo(double larghezza, double altezza) {
    const float w = static_cast<float>(larghezza);
    const float h = static_cast<float>(altezza);
    PosizioneLogo p;
    p.width = 1515;
    p.height = arrotonda(h * 1515.0f / w);
    if (p.height > 1365) {
        p.height = 1365;
        p.width = arrotonda(w * 1365.0f / h);
    }
    p.top = arrotonda(static_cast<float>(1365 - p.height) / 2.0f + 1290.0f);
    p.left = 9150 - p.width;
    return p;
}
