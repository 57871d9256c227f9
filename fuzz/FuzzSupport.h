#pragma once

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>

// What the fuzz targets share: the input as bytes and as text, a scratch
// folder that lives as long as the process, and the application object the
// Qt parts need.
namespace fuzz {

QByteArray bytesOf(const uint8_t* data, size_t size);

// The input read as the program reads the files it receives (Windows-1252).
QString textOf(const uint8_t* data, size_t size);

// A temporary folder of the process, emptied by clearScratch().
QString scratchFolder();
QString scratchPath(const QString& name);
void clearScratch();

// Writes the bytes to a file of the scratch folder; returns its path.
QString writeScratch(const QString& name, const QByteArray& bytes);

// A QGuiApplication on the offscreen platform (fonts and text layout need
// one), made once.
void ensureGuiApplication();

// Stops the run: an invariant the target checks does not hold.
[[noreturn]] void invariantBroken(const char* what);

}  // namespace fuzz
