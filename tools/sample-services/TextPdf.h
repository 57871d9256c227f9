#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace sample_services {

// A PDF document of text lines on A4 pages, as a service that prints a
// report sends it: on each page the title (Helvetica Bold) above the lines
// (Helvetica), as many lines a page as fit, an empty line left blank. The
// fonts are the standard ones of every PDF reader (none is embedded) and
// the text is written uncompressed, in their Windows-1252 encoding: a
// character it lacks is written "?".
QByteArray textPdf(const QString& title, const QStringList& lines);

}  // namespace sample_services
