#include "platform/base/VbFormatDate.h"

#include "platform/base/ItalianLocale.h"
#include "platform/base/VbDateText.h"

#include <QList>

namespace kl::formatdate {

namespace {

enum class Kind { Literal, Day, Weekday, Month, Minute, Quarter, Year, Hour, Second, AmPm, Time, General };

struct Token {
    Kind kind = Kind::Literal;
    int count = 0;  // letters in the run
    QString text;   // literal text, or the AM/PM pattern as written
};

qsizetype runLength(const QString& s, qsizetype i) {
    qsizetype k = i;
    while (k < s.size() && s[k].toLower() == s[i].toLower()) ++k;
    return k - i;
}

// "AM/PM", "A/P" or "AMPM" at i, in any case.
qsizetype amPmLength(const QString& s, qsizetype i) {
    if (s.mid(i, 5).compare(QLatin1String("am/pm"), Qt::CaseInsensitive) == 0) return 5;
    if (s.mid(i, 4).compare(QLatin1String("ampm"), Qt::CaseInsensitive) == 0) return 4;
    if (s.mid(i, 3).compare(QLatin1String("a/p"), Qt::CaseInsensitive) == 0) return 3;
    return 0;
}

Kind kindOfLetter(QChar c) {
    switch (c.toLower().unicode()) {
    case u'd': return Kind::Day;
    case u'w': return Kind::Weekday;
    case u'm': return Kind::Month;
    case u'n': return Kind::Minute;
    case u'q': return Kind::Quarter;
    case u'y': return Kind::Year;
    case u'h': return Kind::Hour;
    case u's': return Kind::Second;
    case u'c': return Kind::General;
    default: return Kind::Literal;
    }
}

void appendLiteral(QList<Token>& tokens, const QString& text) {
    if (!tokens.isEmpty() && tokens.back().kind == Kind::Literal)
        tokens.back().text += text;
    else
        tokens.append({Kind::Literal, 0, text});
}

QList<Token> tokenize(const QString& s) {
    QList<Token> tokens;
    for (qsizetype i = 0; i < s.size();) {
        const QChar c = s[i];
        if (c == u'"') {
            const qsizetype close = s.indexOf(u'"', i + 1);
            const qsizetype end = close < 0 ? s.size() : close;
            appendLiteral(tokens, s.mid(i + 1, end - i - 1));
            i = end + 1;
        } else if (c == u'\\') {
            if (i + 1 < s.size()) appendLiteral(tokens, s.mid(i + 1, 1));
            i += 2;
        } else if (const qsizetype ap = amPmLength(s, i)) {
            tokens.append({Kind::AmPm, 0, s.mid(i, ap)});
            i += ap;
        } else if (c == u'/') {
            appendLiteral(tokens, italian::dateSeparator());
            ++i;
        } else if (c == u':') {
            appendLiteral(tokens, italian::timeSeparator());
            ++i;
        } else if (c.toLower() == u't' && runLength(s, i) == 5) {
            tokens.append({Kind::Time, 5, {}});
            i += 5;
        } else if ((c.toLower() == u'a' || c.toLower() == u'o') && runLength(s, i) == 4) {
            // The localized day and month names: the names are Italian anyway.
            tokens.append({c.toLower() == u'a' ? Kind::Day : Kind::Month, 4, {}});
            i += 4;
        } else if (const Kind k = kindOfLetter(c); k != Kind::Literal) {
            const qsizetype n = runLength(s, i);
            tokens.append({k, static_cast<int>(n), {}});
            i += n;
        } else {
            appendLiteral(tokens, c);
            ++i;
        }
    }
    return tokens;
}

// "m" and "mm" mean minutes right after an hour or right before a second
// (literals between them do not count).
void markMinutes(QList<Token>& tokens) {
    Kind previous = Kind::Literal;
    for (qsizetype t = 0; t < tokens.size(); ++t) {
        Token& tok = tokens[t];
        if (tok.kind == Kind::Literal) continue;
        if (tok.kind == Kind::Month && tok.count <= 2) {
            Kind next = Kind::Literal;
            for (qsizetype u = t + 1; u < tokens.size() && next == Kind::Literal; ++u) next = tokens[u].kind;
            if (previous == Kind::Hour || next == Kind::Second) tok.kind = Kind::Minute;
        }
        previous = tok.kind;
    }
}

QString twoDigits(int v) { return QStringLiteral("%1").arg(v, 2, 10, QChar(u'0')); }

// Sunday 1 .. Saturday 7, as the original counts the days of the week.
int sundayFirstWeekday(const QDate& d) { return d.dayOfWeek() % 7 + 1; }

QString dayText(const datetext::DateParts& p, int count) {
    switch (count) {
    case 1: return QString::number(p.date.day());
    case 2: return twoDigits(p.date.day());
    case 3: return italian::dayName(p.date.dayOfWeek(), true);
    case 4: return italian::dayName(p.date.dayOfWeek());
    case 5: return format(datetext::serialOf(p.date, 0, 0, 0), QStringLiteral("dd/mm/yyyy"));
    default: return format(datetext::serialOf(p.date, 0, 0, 0), QStringLiteral("dddd d mmmm yyyy"));
    }
}

QString monthText(const QDate& d, int count) {
    switch (count) {
    case 1: return QString::number(d.month());
    case 2: return twoDigits(d.month());
    case 3: return italian::monthName(d.month(), true);
    default: return italian::monthName(d.month());
    }
}

QString yearText(const QDate& d, int count) {
    if (count == 1) return QString::number(d.dayOfYear());
    if (count < 4) return twoDigits(d.year() % 100);
    return QString::number(d.year());
}

// Week of the year, 1 to 54: the week of 1 January is the first, weeks
// begin on Sunday.
int weekOfYear(const QDate& d) {
    const int firstWeekday = sundayFirstWeekday(QDate(d.year(), 1, 1));
    return (d.dayOfYear() - 1 + firstWeekday - 1) / 7 + 1;
}

// "AM"/"PM" or "A"/"P" in the case the pattern wrote them; for "AMPM" the
// settings' own strings.
QString amPmText(const QString& written, int hour) {
    const bool pm = hour >= 12;
    if (written.size() == 4) return pm ? QStringLiteral("PM") : QStringLiteral("AM");
    if (written.size() == 5) return pm ? written.mid(3, 2) : written.left(2);
    return pm ? written.mid(2, 1) : written.left(1);
}

QString tokenText(const Token& tok, const datetext::DateParts& p, double serial, bool twelveHour) {
    const int count = tok.count;
    switch (tok.kind) {
    case Kind::Literal: return tok.text;
    case Kind::Day: return dayText(p, count);
    case Kind::Weekday: return QString::number(count == 1 ? sundayFirstWeekday(p.date) : weekOfYear(p.date));
    case Kind::Month: return monthText(p.date, count);
    case Kind::Quarter: return QString::number((p.date.month() - 1) / 3 + 1);
    case Kind::Year: return yearText(p.date, count);
    case Kind::Hour: {
        const int h = twelveHour ? (p.hour % 12 == 0 ? 12 : p.hour % 12) : p.hour;
        return count == 1 ? QString::number(h) : twoDigits(h);
    }
    case Kind::Minute: return count == 1 ? QString::number(p.minute) : twoDigits(p.minute);
    case Kind::Second: return count == 1 ? QString::number(p.second) : twoDigits(p.second);
    case Kind::AmPm: return amPmText(tok.text, p.hour);
    case Kind::Time:
        return twoDigits(p.hour) + italian::timeSeparator() + twoDigits(p.minute) + italian::timeSeparator() +
               twoDigits(p.second);
    case Kind::General: return datetext::generalText(serial);
    }
    return QString();
}

}  // namespace

QString format(double serial, const QString& pattern) {
    QList<Token> tokens = tokenize(pattern);
    markMinutes(tokens);
    bool twelveHour = false;
    for (const Token& t : tokens) twelveHour = twelveHour || t.kind == Kind::AmPm;
    const datetext::DateParts parts = datetext::partsOf(serial);
    QString out;
    for (const Token& t : tokens) out += tokenText(t, parts, serial, twelveHour);
    return out;
}

bool isDatePattern(const QString& pattern) {
    bool dateLetter = false;
    for (const Token& t : tokenize(pattern)) dateLetter = dateLetter || t.kind != Kind::Literal;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern[i];
        if (c == u'"') {
            const qsizetype close = pattern.indexOf(u'"', i + 1);
            i = close < 0 ? pattern.size() : close;
        } else if (c == u'\\') {
            ++i;
        } else if (c == u'0' || c == u'#') {
            return false;
        }
    }
    return dateLetter;
}

}  // namespace kl::formatdate
