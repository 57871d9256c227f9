#pragma once

#include <QDir>
#include <QString>

namespace kl::test {

// The closing message of a print that went into a PDF file, naming it.
inline QString printedInto(const QString& file) {
    return QStringLiteral("Stampa effettuata nel file ") + QDir::toNativeSeparators(file) + QLatin1Char('.');
}

}  // namespace kl::test
