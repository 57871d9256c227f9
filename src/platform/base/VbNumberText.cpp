#include "platform/base/VbNumberText.h"

#include "platform/base/ItalianLocale.h"

#include <charconv>
#include <cmath>
#include <string>
#include <system_error>

namespace kl::numbertext {

namespace {

bool isBlank(QChar c) { return c == u' ' || c == u'\t'; }
bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

int digitValue(QChar c, int base) {
    int v = -1;
    if (isDigit(c))
        v = c.unicode() - u'0';
    else if (c >= u'a' && c <= u'f')
        v = c.unicode() - u'a' + 10;
    else if (c >= u'A' && c <= u'F')
        v = c.unicode() - u'A' + 10;
    return v < base ? v : -1;
}

// A hexadecimal or octal whole number is a 16-bit Integer when it fits in
// 16 bits and a 32-bit Long when it fits in 32 ("&HFFFF" is -1, "&H10000"
// 65536, "&HFFFFFFFF" -1); anything wider overflows.
ParseStatus radixValue(quint64 raw, double* value) {
    if (raw <= 0xFFFFu) {
        *value = static_cast<qint16>(static_cast<quint16>(raw));
    } else if (raw <= 0xFFFFFFFFu) {
        *value = static_cast<qint32>(static_cast<quint32>(raw));
    } else {
        return ParseStatus::Overflow;
    }
    return ParseStatus::Ok;
}

// Reads "&H..." or "&O..." (or "&..." as octal) at `pos`; moves `pos` past
// the digits read. Returns NotANumber when no digit follows the prefix.
ParseStatus readRadixNumber(const QString& s, qsizetype& pos, double* value) {
    int base = 8;
    qsizetype i = pos + 1;  // past '&'
    if (i < s.size() && (s[i] == u'H' || s[i] == u'h')) {
        base = 16;
        ++i;
    } else if (i < s.size() && (s[i] == u'O' || s[i] == u'o')) {
        ++i;
    }
    quint64 raw = 0;
    bool any = false;
    for (; i < s.size(); ++i) {
        const int d = digitValue(s[i], base);
        if (d < 0) break;
        any = true;
        if (raw > 0xFFFFFFFFu) return ParseStatus::Overflow;
        raw = raw * base + d;
    }
    if (!any) return ParseStatus::NotANumber;
    pos = i;
    return radixValue(raw, value);
}

// Converts the ASCII form "[-][digits][.[digits]][e[-]digits]" without any
// locale: the C library's strtod follows LC_NUMERIC, which Qt sets from the
// environment.
ParseStatus convertAscii(std::string ascii, double* value) {
    const std::size_t start = !ascii.empty() && ascii[0] == '-' ? 1 : 0;
    if (ascii.compare(start, 1, ".") == 0) ascii.insert(start, "0");
    const auto point = ascii.find('.');
    if (point != std::string::npos && (point + 1 == ascii.size() || ascii[point + 1] == 'e')) {
        ascii.erase(point, 1);
    }
    double v = 0.0;
    const auto [end, ec] = std::from_chars(ascii.data(), ascii.data() + ascii.size(), v);
    if (ec == std::errc::result_out_of_range) {
        // Too small to hold reads as 0; too large overflows.
        const auto e = ascii.find('e');
        if (e != std::string::npos && ascii.compare(e + 1, 1, "-") == 0) {
            *value = 0.0;
            return ParseStatus::Ok;
        }
        return ParseStatus::Overflow;
    }
    if (ec != std::errc() || end != ascii.data() + ascii.size()) return ParseStatus::NotANumber;
    *value = v;
    return ParseStatus::Ok;
}

// Appends an exponent "e[-]digits" read at `pos` when one is there
// (E or D, optional sign, at least one digit); leaves `pos` unchanged when
// the letter is not followed by digits.
bool readExponent(const QString& s, qsizetype& pos, std::string& ascii) {
    if (pos >= s.size()) return false;
    const QChar e = s[pos].toUpper();
    if (e != u'E' && e != u'D') return false;
    qsizetype i = pos + 1;
    std::string exp = "e";
    if (i < s.size() && (s[i] == u'+' || s[i] == u'-')) {
        if (s[i] == u'-') exp += '-';
        ++i;
    }
    const qsizetype firstDigit = i;
    while (i < s.size() && isDigit(s[i])) exp += static_cast<char>(s[i++].unicode());
    if (i == firstDigit) return false;
    ascii += exp;
    pos = i;
    return true;
}

}  // namespace

ParseStatus parseLocaleNumber(const QString& text, double* value) {
    const QChar decimal = italian::decimalSeparator();
    const QChar group = italian::groupSeparator();
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && isBlank(text[i])) ++i;
    qsizetype end = n;
    while (end > i && isBlank(text[end - 1])) --end;
    // A signed whole number of up to 15 digits (most of a downloaded file's
    // numbers) is read directly: it is exact as a double, so the general
    // reading below gives the same value (a minus zero included).
    {
        qsizetype k = i;
        const bool negative = k < end && text[k] == u'-';
        if (k < end && (text[k] == u'-' || text[k] == u'+')) ++k;
        if (k < end && end - k <= 15) {
            qint64 whole = 0;
            qsizetype j = k;
            for (; j < end && isDigit(text[j]); ++j) whole = whole * 10 + (text[j].unicode() - u'0');
            if (j == end) {
                const double magnitude = double(whole);
                *value = negative ? -magnitude : magnitude;
                return ParseStatus::Ok;
            }
        }
    }
    const QString s = text.mid(i, end - i);
    if (s.isEmpty()) return ParseStatus::NotANumber;

    qsizetype pos = 0;
    if (s[0] == u'&') {
        const ParseStatus st = readRadixNumber(s, pos, value);
        return st == ParseStatus::Ok && pos != s.size() ? ParseStatus::NotANumber : st;
    }

    std::string ascii;
    if (s[pos] == u'+' || s[pos] == u'-') {
        if (s[pos] == u'-') ascii += '-';
        ++pos;
    }
    bool digits = false;
    bool inFraction = false;
    for (; pos < s.size(); ++pos) {
        const QChar c = s[pos];
        if (isDigit(c)) {
            ascii += static_cast<char>(c.unicode());
            digits = true;
        } else if (c == group && !inFraction && digits) {
            continue;  // thousands separators are not checked for position
        } else if (c == decimal && !inFraction) {
            ascii += '.';
            inFraction = true;
        } else {
            break;
        }
    }
    if (!digits) return ParseStatus::NotANumber;
    if (pos < s.size() && !readExponent(s, pos, ascii)) return ParseStatus::NotANumber;
    if (pos != s.size()) return ParseStatus::NotANumber;
    return convertAscii(ascii, value);
}

ParseStatus parseLeadingNumber(const QString& text, double* value) {
    QString s;
    s.reserve(text.size());
    for (const QChar c : text) {
        if (c != u' ' && c != u'\t' && c != u'\n') s += c;
    }
    *value = 0.0;
    qsizetype pos = 0;
    if (s.startsWith(u'&')) {
        const ParseStatus st = readRadixNumber(s, pos, value);
        return st == ParseStatus::NotANumber ? ParseStatus::Ok : st;
    }
    std::string ascii;
    if (pos < s.size() && (s[pos] == u'+' || s[pos] == u'-')) {
        if (s[pos] == u'-') ascii += '-';
        ++pos;
    }
    bool digits = false;
    bool point = false;
    for (; pos < s.size(); ++pos) {
        const QChar c = s[pos];
        if (isDigit(c)) {
            ascii += static_cast<char>(c.unicode());
            digits = true;
        } else if (c == u'.' && !point) {
            ascii += '.';
            point = true;
        } else {
            break;
        }
    }
    if (!digits) return ParseStatus::Ok;
    readExponent(s, pos, ascii);
    return convertAscii(ascii, value);
}

QString generalText(double value, int significantDigits) {
    if (value == 0.0 || !std::isfinite(value)) return QStringLiteral("0");
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, significantDigits);
    QString out = QString::fromLatin1(buf, res.ptr - buf);
    out.replace(u'.', italian::decimalSeparator());
    out.replace(u'e', u'E');
    return out;
}

bool DecimalDigits::isZero() const { return digits.find_first_not_of('0') == std::string::npos; }

DecimalDigits decimalDigits(double magnitude, int significantDigits) {
    magnitude = std::fabs(magnitude);
    if (!std::isfinite(magnitude)) magnitude = 0.0;
    // d.ddd…e±x with `significantDigits` digits in all.
    char buf[64];
    const auto res =
        std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::scientific, significantDigits - 1);
    const std::string sci(buf, res.ptr);
    const auto ePos = sci.find('e');
    DecimalDigits d;
    d.digits = ePos > 1 ? sci.substr(0, 1) + sci.substr(2, ePos - 2) : sci.substr(0, 1);
    d.exponent = std::stoi(sci.substr(ePos + 1)) - (significantDigits - 1);
    return d;
}

DecimalDigits currencyDigits(qint64 scaled) {
    const quint64 magnitude = scaled < 0 ? 0 - static_cast<quint64>(scaled) : static_cast<quint64>(scaled);
    return {std::to_string(magnitude), -4};
}

namespace {

// The digits cut to the last `drop` positions removed, the first removed
// digit deciding whether the rest goes up (half away from zero).
std::string roundedAway(const std::string& digits, std::size_t drop) {
    if (drop > digits.size()) return "0";
    std::string kept = digits.substr(0, digits.size() - drop);
    const bool up = digits[digits.size() - drop] >= '5';
    if (kept.empty()) kept = "0";
    if (up) {
        int k = static_cast<int>(kept.size()) - 1;
        while (k >= 0 && kept[k] == '9') kept[k--] = '0';
        if (k < 0)
            kept.insert(kept.begin(), '1');
        else
            ++kept[k];
    }
    return kept;
}

}  // namespace

FixedDigits fixedHalfAwayFromZero(const DecimalDigits& magnitude, int decimals) {
    // magnitude * 10^decimals, as a whole number of digits.
    const int shift = magnitude.exponent + decimals;
    std::string scaled = shift >= 0 ? magnitude.digits + std::string(shift, '0')
                                    : roundedAway(magnitude.digits, static_cast<std::size_t>(-shift));
    if (static_cast<int>(scaled.size()) <= decimals) {
        scaled.insert(0, decimals + 1 - scaled.size(), '0');
    }
    std::string intPart = scaled.substr(0, scaled.size() - decimals);
    const auto firstNonZero = intPart.find_first_not_of('0');
    intPart = firstNonZero == std::string::npos ? std::string() : intPart.substr(firstNonZero);
    FixedDigits r;
    r.integerDigits = QString::fromLatin1(intPart.data(), static_cast<qsizetype>(intPart.size()));
    r.fractionDigits = QString::fromLatin1(scaled.data() + scaled.size() - decimals, decimals);
    return r;
}

}  // namespace kl::numbertext
