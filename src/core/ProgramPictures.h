#pragma once

#include <QImage>
#include <QMap>
#include <QString>

// The program's pictures without windows, for the prints and for the two
// picture libraries (Immagini, ImmaginiProv) that hand them to windows.

// A picture of the program's own (resources/pictures, built into the
// program) by name, without extension; a null image when there is none.
QImage immagineProgramma(const QString& nome);

// The province logos of the program folder: every "<code>.gif" whose name is
// a two-letter code, keyed by the code in capitals. A file that does not
// read as a picture is left out, so that province shows no logo.
QMap<QString, QImage> loghiProvince();
