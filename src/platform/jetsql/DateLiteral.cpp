#include "platform/jetsql/DateLiteral.h"

#include "platform/base/Variant.h"

#include <QDate>
#include <QRegularExpression>
#include <QTime>

namespace kl::jet {
namespace {

int fullYear(const QString& digits) {
    const int y = digits.toInt();
    if (digits.size() > 2) return y;
    return y < 30 ? 2000 + y : 1900 + y;
}

std::optional<QDate> parseDatePart(const QString& text, int currentYear) {
    static const QRegularExpression re(QStringLiteral("^(\\d{1,4})[/\\-.](\\d{1,2})(?:[/\\-.](\\d{1,4}))?$"));
    const auto m = re.match(text);
    if (!m.hasMatch()) return std::nullopt;
    const QString a = m.captured(1), b = m.captured(2), c = m.captured(3);
    int y, mo, d;
    if (a.size() >= 3) {  // year first
        if (c.isEmpty()) return std::nullopt;
        y = a.toInt();
        mo = b.toInt();
        d = c.toInt();
    } else {
        mo = a.toInt();
        d = b.toInt();
        y = c.isEmpty() ? currentYear : fullYear(c);
        if (mo > 12 && d <= 12) std::swap(mo, d);
    }
    QDate date(y, mo, d);
    if (!date.isValid()) return std::nullopt;
    return date;
}

std::optional<QTime> parseTimePart(const QString& text) {
    static const QRegularExpression re(QStringLiteral("^(\\d{1,2}):(\\d{1,2})(?::(\\d{1,2}))?\\s*(AM|PM|A|P)?$"),
                                       QRegularExpression::CaseInsensitiveOption);
    const auto m = re.match(text);
    if (!m.hasMatch()) return std::nullopt;
    int h = m.captured(1).toInt();
    const QString ampm = m.captured(4).toUpper();
    if (!ampm.isEmpty()) {
        if (h < 1 || h > 12) return std::nullopt;
        if (ampm.startsWith(u'P') && h != 12) h += 12;
        if (ampm.startsWith(u'A') && h == 12) h = 0;
    }
    QTime t(h, m.captured(2).toInt(), m.captured(3).isEmpty() ? 0 : m.captured(3).toInt());
    if (!t.isValid()) return std::nullopt;
    return t;
}

}  // namespace

std::optional<double> parseDateLiteral(const QString& text, int currentYear) {
    const QString s = text.simplified();
    if (s.isEmpty()) return std::nullopt;
    // Split the date from the time: the time part is the one holding ':'.
    QString datePart = s, timePart;
    const qsizetype colon = s.indexOf(u':');
    if (colon >= 0) {
        const qsizetype space = s.lastIndexOf(u' ', colon);
        datePart = space < 0 ? QString() : s.left(space).trimmed();
        timePart = space < 0 ? s : s.mid(space + 1).trimmed();
    }
    QDate date(1899, 12, 30);
    if (!datePart.isEmpty()) {
        const auto d = parseDatePart(datePart, currentYear);
        if (!d) return std::nullopt;
        date = *d;
    }
    QTime time(0, 0);
    if (!timePart.isEmpty()) {
        const auto t = parseTimePart(timePart);
        if (!t) return std::nullopt;
        time = *t;
    }
    return Variant::serialFromDateTime(QDateTime(date, time));
}

}  // namespace kl::jet
