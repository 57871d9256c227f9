#pragma once

#include "platform/base/Variant.h"

#include <QImage>
#include <QString>

#include <functional>

// What the pages drawn directly on the program's printer share: the shift of
// their layout, the date, the funding bodies' logos, the blank-padded
// columns and the end of their document.

// Such a page's layout is measured from a corner 0.6 cm left of and 0.7 cm
// above the printable area's: a layout position plus these is drawn.
constexpr double kScostamentoStampaX = -340.2;
constexpr double kScostamentoStampaY = -396.9;

// Today's date (dd/mm/yyyy), 8 pt bold, at the top left of the page; leaves
// the size at 8 and bold off.
void StampaDataOdierna();

// The value's first n characters padded with blanks to the width; a Null
// value gives ten blanks whatever the width.
QString AllineaTestoSinistra(const kl::Variant& valore, int n, int larghezza);

// The logo of a dossier's province for a printed page: none (a null image)
// for the empty code, for the region's own "RV" and for a code without a
// logo in the program folder.
QImage LogoProvinciaStampa(const QString& provincia);

// The funding bodies' logos at their natural size along the top of the page
// (imgFse at 0.7 cm, imgRegione at 12.2 cm, imgMinlav2012 at 5.1 cm, top
// edge at 0.8 cm) and, when it is not null, the province's logo with its
// corner at (x, y) twips.
void StampaLoghiEnti(const QImage& logoProvincia, double x, double y);

// Draws a document with `disegna` and ends it: it goes to the printer unless
// the user answers No to "Stampare?" (StampaConfermata), which discards it.
// An error while drawing or ending discards what was drawn, so no half page
// waits for the next document, and reaches the caller.
void StampaDocumento(const std::function<void()>& disegna);
