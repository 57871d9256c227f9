#include "platform/base/ItalianLocale.h"

namespace kl::italian {

const QLocale& locale() {
    static const QLocale italian(QLocale::Italian, QLocale::Italy);
    return italian;
}

void installAsDefault() { QLocale::setDefault(locale()); }

// The separators are fixed here rather than read from Qt's locale data: they
// are part of the program's file and message formats and must not move with
// a future revision of that data.
QChar decimalSeparator() { return QChar(u','); }
QChar groupSeparator() { return QChar(u'.'); }
QChar dateSeparator() { return QChar(u'/'); }
QChar timeSeparator() { return QChar(u'.'); }
QString currencySymbol() { return QStringLiteral("€"); }

QString monthName(int month, bool abbreviated) {
    return locale().monthName(month, abbreviated ? QLocale::ShortFormat : QLocale::LongFormat);
}

QString dayName(int dayOfWeek, bool abbreviated) {
    return locale().dayName(dayOfWeek, abbreviated ? QLocale::ShortFormat : QLocale::LongFormat);
}

QString shortDatePattern() { return QStringLiteral("dd/MM/yyyy"); }

}  // namespace kl::italian
