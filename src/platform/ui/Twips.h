#pragma once

namespace kl {

// Window geometry given in twips: 1440 twips to the inch, at the screen's
// logical resolution.
constexpr double TwipsPerInch = 1440.0;

// At a given resolution (dots per inch); pixels are rounded to the nearest.
int twipsToPixels(double twips, double dotsPerInch);
double pixelsToTwips(double pixels, double dotsPerInch);

// At the primary screen's logical resolution, horizontally and vertically.
int twipsToPixelsX(double twips);
int twipsToPixelsY(double twips);
double pixelsToTwipsX(double pixels);
double pixelsToTwipsY(double pixels);

}  // namespace kl
