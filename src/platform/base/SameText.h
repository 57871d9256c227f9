#pragma once

#include <QLatin1StringView>
#include <QStringView>

#include <algorithm>

namespace kl {

// Whether the two texts are alike ignoring letter case, as Qt's comparison
// ignoring case finds them. Texts of ASCII characters, as names mostly are,
// are compared in place; a difference in a character beyond ASCII is left
// to Qt's full comparison. Defined here, as names are compared in loops.
inline bool sameTextIgnoringCase(QStringView a, QStringView b) {
    const auto lowered = [](char16_t c) { return c >= u'A' && c <= u'Z' ? char16_t(c + (u'a' - u'A')) : c; };
    const char16_t* x = a.utf16();
    const char16_t* y = b.utf16();
    const qsizetype common = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < common; ++i) {
        if (x[i] == y[i]) continue;
        if (x[i] >= 0x80 || y[i] >= 0x80) return a.compare(b, Qt::CaseInsensitive) == 0;
        if (lowered(x[i]) != lowered(y[i])) return false;
    }
    // Up to here each character folds as its counterpart: a longer text
    // holds one more character, which nothing in the shorter one matches.
    return a.size() == b.size();
}

inline bool sameTextIgnoringCase(QStringView a, QLatin1StringView b) {
    if (a.size() != b.size()) return a.compare(b, Qt::CaseInsensitive) == 0;
    const auto lowered = [](char16_t c) { return c >= u'A' && c <= u'Z' ? char16_t(c + (u'a' - u'A')) : c; };
    const char16_t* x = a.utf16();
    const char* y = b.data();
    for (qsizetype i = 0; i < a.size(); ++i) {
        const char16_t c = char16_t(uchar(y[i]));
        if (x[i] == c) continue;
        if (x[i] >= 0x80 || c >= 0x80) return a.compare(b, Qt::CaseInsensitive) == 0;
        if (lowered(x[i]) != lowered(c)) return false;
    }
    return true;
}

}  // namespace kl
