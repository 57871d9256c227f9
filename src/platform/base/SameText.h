#pragma once

#include <QLatin1StringView>
#include <QStringView>

namespace kl {

// Whether the two texts are alike ignoring letter case, as Qt's comparison
// ignoring case finds them. Texts of ASCII characters, as names mostly are,
// are compared in place; a difference in a character beyond ASCII is left
// to Qt's full comparison.
bool sameTextIgnoringCase(QStringView a, QStringView b);
bool sameTextIgnoringCase(QStringView a, QLatin1StringView b);

}  // namespace kl
