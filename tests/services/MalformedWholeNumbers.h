#pragma once

#include <QString>
#include <QStringList>

// The forms a whole number of the files is never written in: empty,
// negative, not a number, an exponent, decimals, 19 digits, past the Long
// range, 10,000 digits, a NUL, a tab and the text of bytes that are
// not UTF-8. A caller adds the bounds of its column.
inline QStringList InteriMalformati() {
    return {"",
            "-5",
            "abc",
            "1e3",
            "1.5",
            "1,5",
            "1234567890123456789",
            "2147483648",
            QString(10000, QLatin1Char('4')),
            QStringLiteral("1") + QChar(0) + QStringLiteral("2"),
            QStringLiteral("1\t2"),
            QStringLiteral("1\u00c3(2")};
}
