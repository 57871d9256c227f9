#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

// The faces the program draws its fonts with, in one place for the windows
// and the printer. The windows and the forms were laid out with fonts of
// Windows; each is drawn with a face of the same widths that the install
// script installs:
//   Arial -> Liberation Sans, Times New Roman -> Liberation Serif,
//   Courier New -> Liberation Mono (fonts-liberation2, metric twins);
//   Tahoma and MS Sans Serif -> the faces of those names and widths of
//   fonts-wine, which keeps them out of the system's font folders.
namespace kl {

// The installed family drawn for a font name (letter case ignored); other
// names pass unchanged.
QString installedFamily(const QString& fontName);

// The font files of the map that are not among the system's fonts, loaded
// by useProgramFonts.
QStringList programFontFiles();

// Loads the faces that the system does not list, makes every name of the
// map draw with its face (QFont substitutions) and gives the windows their
// default font, MS Sans Serif 8 pt (what a window or control without a font
// of its own shows). Needs the QGuiApplication. Returns the font files it
// could not load, empty when all are there: the program then runs with
// wider stand-ins, and says so on standard error.
QStringList useProgramFonts();

// The windows' default font: MS Sans Serif, 8 pt, regular.
QFont defaultWindowFont();

}  // namespace kl
