#include "platform/base/VbDateText.h"

#include "platform/base/AppError.h"
#include "platform/base/ItalianLocale.h"
#include "platform/base/Variant.h"

#include <QDateTime>
#include <QList>
#include <cmath>

namespace kl::datetext {

namespace {

const QDate kEpoch(1899, 12, 30);
constexpr qint64 kSecondsPerDay = 86400;

struct Number {
    int value = 0;
    int digits = 0;
};

// A run of numbers joined by one kind of separator: "01/03/2026", "09.05.07".
struct Segment {
    QList<Number> numbers;
    QChar separator;  // the separator between its numbers (null for one number)
};

// Splits the text into blank-separated segments of numbers; false when a
// character other than a digit, a blank or a separator appears, or when one
// segment mixes separators.
bool isAsciiDigit(QChar c) { return c >= u'0' && c <= u'9'; }

bool splitSegments(const QString& text, QList<Segment>* segments) {
    Segment current;
    qsizetype i = 0;
    const qsizetype n = text.size();
    auto closeSegment = [&] {
        if (!current.numbers.isEmpty()) segments->append(current);
        current = Segment();
    };
    while (i < n) {
        const QChar c = text[i];
        if (isAsciiDigit(c)) {
            Number num;
            while (i < n && isAsciiDigit(text[i])) {
                if (num.digits >= 4) return false;
                num.value = num.value * 10 + (text[i].unicode() - u'0');
                ++num.digits;
                ++i;
            }
            current.numbers.append(num);
            continue;
        }
        if (c == u' ') {
            closeSegment();
        } else if (c == u'/' || c == u'-' || c == u'.' || c == u':') {
            if (current.numbers.isEmpty()) return false;
            if (!current.separator.isNull() && current.separator != c) return false;
            current.separator = c;
            if (i + 1 >= n || !isAsciiDigit(text[i + 1])) return false;
        } else {
            return false;
        }
        ++i;
    }
    closeSegment();
    return true;
}

bool isDateSeparator(QChar c) { return c == u'/' || c == u'-'; }

int windowedYear(const Number& y) {
    if (y.digits > 2) return y.value;
    return y.value < 30 ? 2000 + y.value : 1900 + y.value;
}

bool readDate(const Segment& seg, QDate* date) {
    if (seg.numbers.size() != 3) return false;
    const Number& a = seg.numbers[0];
    const Number& b = seg.numbers[1];
    const Number& c = seg.numbers[2];
    QDate d;
    if (a.digits > 2) {
        d = QDate(a.value, b.value, c.value);
    } else {
        const int year = windowedYear(c);
        d = QDate(year, b.value, a.value);
        if (!d.isValid()) d = QDate(year, a.value, b.value);  // month first when it cannot be day first
    }
    if (!d.isValid() || d.year() < 100) return false;
    *date = d;
    return true;
}

bool readTime(const Segment& seg, int* h, int* m, int* s) {
    const auto& nums = seg.numbers;
    if (nums.size() < 2 || nums.size() > 3) return false;
    *h = nums[0].value;
    *m = nums[1].value;
    *s = nums.size() == 3 ? nums[2].value : 0;
    return *h < 24 && *m < 60 && *s < 60;
}

}  // namespace

void checkSerial(double serial) {
    if (!(serial >= kMinSerial && serial <= kMaxSerial)) raiseError(err::Overflow);
}

DateParts partsOf(double serial) {
    checkSerial(serial);
    DateParts p;
    double whole = std::trunc(serial);
    qint64 secs = std::llround(std::fabs(serial - whole) * kSecondsPerDay);
    if (secs >= kSecondsPerDay) {
        secs = 0;
        whole += serial < 0 ? -1 : 1;
    }
    p.date = kEpoch.addDays(static_cast<qint64>(whole));
    p.hour = static_cast<int>(secs / 3600);
    p.minute = static_cast<int>(secs / 60 % 60);
    p.second = static_cast<int>(secs % 60);
    p.timeOnly = whole == 0;
    p.midnight = secs == 0;
    return p;
}

double serialOf(const QDate& date, int hour, int minute, int second) {
    return Variant::serialFromDateTime(QDateTime(date, QTime(hour, minute, second), Qt::UTC));
}

bool parseDateText(const QString& text, double* serial) {
    QList<Segment> segs;
    if (!splitSegments(text.trimmed(), &segs) || segs.isEmpty() || segs.size() > 2) return false;

    QDate date = kEpoch;
    int h = 0, m = 0, s = 0;
    const Segment& first = segs[0];
    if (segs.size() == 2) {
        if (!isDateSeparator(first.separator) || isDateSeparator(segs[1].separator)) return false;
        if (!readDate(first, &date) || !readTime(segs[1], &h, &m, &s)) return false;
    } else if (isDateSeparator(first.separator)) {
        if (!readDate(first, &date)) return false;
    } else if (!readTime(first, &h, &m, &s)) {
        // Three numbers joined by points that are no time may be a date.
        if (first.separator != u'.' || !readDate(first, &date)) return false;
    }
    *serial = serialOf(date, h, m, s);
    return true;
}

QString generalText(double serial) {
    const DateParts p = partsOf(serial);
    const QChar ts = italian::timeSeparator();
    const QString time = QStringLiteral("%1%2%3%4%5")
                             .arg(p.hour, 2, 10, QChar(u'0'))
                             .arg(ts)
                             .arg(p.minute, 2, 10, QChar(u'0'))
                             .arg(ts)
                             .arg(p.second, 2, 10, QChar(u'0'));
    if (p.timeOnly) return time;
    const QChar ds = italian::dateSeparator();
    const QString date = QStringLiteral("%1%2%3%4%5")
                             .arg(p.date.day(), 2, 10, QChar(u'0'))
                             .arg(ds)
                             .arg(p.date.month(), 2, 10, QChar(u'0'))
                             .arg(ds)
                             .arg(p.date.year(), 4, 10, QChar(u'0'));
    return p.midnight ? date : date + u' ' + time;
}

}  // namespace kl::datetext
