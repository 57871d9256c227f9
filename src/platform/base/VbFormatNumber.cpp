#include "platform/base/VbFormatNumber.h"

#include "platform/base/ItalianLocale.h"
#include "platform/base/VbNumberText.h"

#include <QList>
#include <QStringList>

#include <cstdlib>
#include <optional>

namespace kl::formatnumber {

namespace {

struct Token {
    enum class Kind { Zero, Hash, Point, Literal, Exponent } kind;
    QString text;  // for literals; for the exponent its text once known

    bool isDigit() const { return kind == Kind::Zero || kind == Kind::Hash; }
};

// Scientific notation: "E+", "E-", "e+" or "e-" after a digit placeholder,
// followed by the placeholders of the exponent's digits.
struct Exponent {
    QChar letter;           // 'E' or 'e', as written
    bool plusSign = false;  // "+": positive exponents show "+" too
    int minimumDigits = 0;  // the "0"s after the code
};

struct Section {
    QList<Token> integerPart;   // tokens before the decimal point
    QList<Token> fractionPart;  // the point and the tokens after it
    bool grouping = false;
    bool percent = false;
    int decimals = 0;
    int scaling = 0;  // commas right after the last integer placeholder: 1000 each
    std::optional<Exponent> exponent;
};

void appendLiteral(QList<Token>& tokens, const QString& text) {
    if (!tokens.isEmpty() && tokens.back().kind == Token::Kind::Literal) {
        tokens.back().text += text;
    } else {
        tokens.append({Token::Kind::Literal, text});
    }
}

bool isExponentCode(const QString& s, qsizetype i) {
    return (s[i] == u'E' || s[i] == u'e') && i + 1 < s.size() && (s[i + 1] == u'+' || s[i + 1] == u'-');
}

Section parseSection(const QString& s) {
    Section sec;
    bool afterPoint = false;
    bool placeholderSeen = false;
    // The integer placeholders seen before each comma of the integer part:
    // a comma with none after it scales, any other turns grouping on.
    QList<int> commas;
    int integerPlaceholders = 0;
    for (qsizetype i = 0; i < s.size(); ++i) {
        QList<Token>& tokens = afterPoint ? sec.fractionPart : sec.integerPart;
        const QChar c = s[i];
        if (c == u'"') {
            const qsizetype close = s.indexOf(u'"', i + 1);
            const qsizetype end = close < 0 ? s.size() : close;
            appendLiteral(tokens, s.mid(i + 1, end - i - 1));
            i = end;
        } else if (c == u'\\') {
            if (i + 1 < s.size()) appendLiteral(tokens, s.mid(++i, 1));
        } else if (c == u'0' || c == u'#') {
            tokens.append({c == u'0' ? Token::Kind::Zero : Token::Kind::Hash, {}});
            placeholderSeen = true;
            if (afterPoint)
                ++sec.decimals;
            else
                ++integerPlaceholders;
        } else if (placeholderSeen && !sec.exponent && isExponentCode(s, i)) {
            Exponent e{c, s[i + 1] == u'+', 0};
            for (i += 2; i < s.size() && (s[i] == u'0' || s[i] == u'#'); ++i) {
                if (s[i] == u'0') ++e.minimumDigits;
            }
            --i;
            sec.exponent = e;
            tokens.append({Token::Kind::Exponent, {}});
        } else if (c == u'.' && !afterPoint) {
            afterPoint = true;
            sec.fractionPart.append({Token::Kind::Point, {}});
        } else if (c == u',') {
            // After the point a comma has no meaning and shows nothing.
            if (!afterPoint) commas.append(integerPlaceholders);
        } else {
            if (c == u'%') sec.percent = true;
            appendLiteral(tokens, QString(c));
        }
    }
    for (const int before : commas) {
        if (before == integerPlaceholders)
            ++sec.scaling;
        else
            sec.grouping = true;
    }
    return sec;
}

// The integer part: digits fill the placeholders from the right, the
// leftmost placeholder takes every digit left over, and a "0" placeholder
// makes every position to its right mandatory. An integer part of zero with
// no mandatory position shows no digit at all (0.5 with "#,###.00" is ",50").
QString integerText(const Section& sec, QString digits) {
    const QList<Token>& tokens = sec.integerPart;
    qsizetype firstDigit = -1;
    int mandatory = 0;
    for (qsizetype t = 0; t < tokens.size(); ++t) {
        if (!tokens[t].isDigit()) continue;
        if (firstDigit < 0) firstDigit = t;
        if (tokens[t].kind == Token::Kind::Zero || mandatory > 0) ++mandatory;
    }
    if (digits.size() < mandatory) digits.prepend(QString(mandatory - digits.size(), u'0'));

    QString out;
    int placed = 0;
    auto placeDigit = [&](QChar d) {
        if (sec.grouping && placed > 0 && placed % 3 == 0) out.prepend(italian::groupSeparator());
        out.prepend(d);
        ++placed;
    };
    if (firstDigit < 0 && !sec.fractionPart.isEmpty()) {
        // No placeholder before the point: the digits go right before it.
        // A section with neither placeholders nor a point is text alone
        // ("\"sì\";\"no\"" shows no digit).
        for (; !digits.isEmpty(); digits.chop(1)) placeDigit(digits.back());
    }
    for (qsizetype t = tokens.size() - 1; t >= 0; --t) {
        if (!tokens[t].isDigit()) {
            out.prepend(tokens[t].text);
            continue;
        }
        const qsizetype take = t == firstDigit ? digits.size() : qMin<qsizetype>(1, digits.size());
        for (qsizetype k = 0; k < take; ++k) {
            placeDigit(digits.back());
            digits.chop(1);
        }
    }
    return out;
}

// The decimal point and the fraction: trailing "#" positions drop their
// zeros ("0.00#": 1.5 -> "1,50", 1.125 -> "1,125"); the point stays even
// when no decimal follows it, as the original shows it.
QString fractionText(const Section& sec, const QString& digits) {
    const QList<Token>& tokens = sec.fractionPart;
    int shown = static_cast<int>(digits.size());
    for (qsizetype t = tokens.size() - 1; t >= 0 && shown > 0; --t) {
        if (!tokens[t].isDigit()) continue;
        if (tokens[t].kind == Token::Kind::Zero || digits[shown - 1] != u'0') break;
        --shown;
    }
    QString out;
    int next = 0;
    for (const Token& tok : tokens) {
        if (tok.kind == Token::Kind::Point) {
            out += italian::decimalSeparator();
        } else if (tok.isDigit()) {
            if (next < shown) out += digits[next];
            ++next;
        } else {
            out += tok.text;
        }
    }
    return out;
}

// Rounding here is half away from zero on the value's decimal digits (15
// significant for a Double, 7 for a Single, all of a Currency): 2.5 with "0"
// is "3", 0.125 with "0.00" is "0,13", as the original's Format does; Round
// and CInt/CLng go half to even instead.
struct Shown {
    QString text;
    bool zero = true;  // every digit shown is 0
};

int integerPlaceholders(const Section& sec) {
    int n = 0;
    for (const Token& t : sec.integerPart) n += t.isDigit() ? 1 : 0;
    return n;
}

// The power of ten of the first significant digit; 0 for zero.
int leadingPower(const numbertext::DecimalDigits& d) {
    const auto first = d.digits.find_first_not_of('0');
    if (first == std::string::npos) return 0;
    return static_cast<int>(d.digits.size() - 1 - first) + d.exponent;
}

QString exponentText(const Exponent& e, int power) {
    QString text(e.letter);
    if (power < 0)
        text += u'-';
    else if (e.plusSign)
        text += u'+';
    return text + QStringLiteral("%1").arg(std::abs(power), e.minimumDigits, 10, QChar(u'0'));
}

// Scientific notation: the mantissa gets as many integer digits as the
// pattern has integer placeholders (1,23E+03 with "0.00E+00", 123,46E+04
// with "###.##E+00"), a rounding that adds a digit moves the exponent on.
numbertext::FixedDigits scientific(Section& sec, const numbertext::DecimalDigits& magnitude) {
    const int integerDigits = integerPlaceholders(sec);
    int power = magnitude.isZero() ? 0 : leadingPower(magnitude) - (integerDigits - 1);
    numbertext::FixedDigits fd;
    for (int attempt = 0; attempt < 2; ++attempt) {
        fd = numbertext::fixedHalfAwayFromZero({magnitude.digits, magnitude.exponent - power}, sec.decimals);
        if (fd.integerDigits.size() <= integerDigits) break;
        ++power;
    }
    const QString text = exponentText(*sec.exponent, power);
    for (QList<Token>* part : {&sec.integerPart, &sec.fractionPart}) {
        for (Token& t : *part) {
            if (t.kind == Token::Kind::Exponent) t.text = text;
        }
    }
    return fd;
}

Shown formatSection(Section sec, numbertext::DecimalDigits magnitude) {
    // Shifts of the decimal digits, exact: % multiplies by 100, each scaling
    // comma divides by 1000.
    if (sec.percent) magnitude.exponent += 2;
    magnitude.exponent -= 3 * sec.scaling;
    const numbertext::FixedDigits fd =
        sec.exponent ? scientific(sec, magnitude) : numbertext::fixedHalfAwayFromZero(magnitude, sec.decimals);
    const bool zero = fd.integerDigits.isEmpty() && fd.fractionDigits.count(u'0') == fd.fractionDigits.size();
    return {integerText(sec, fd.integerDigits) + fractionText(sec, fd.fractionDigits), zero};
}

const numbertext::DecimalDigits kZero{"0", 0};

}  // namespace

QStringList sections(const QString& pattern) {
    QStringList out;
    QString current;
    bool quoted = false;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern[i];
        if (c == u'"') quoted = !quoted;
        if (c == u'\\' && !quoted && i + 1 < pattern.size()) {
            current += c;
            current += pattern[++i];
            continue;
        }
        if (c == u';' && !quoted) {
            out.append(current);
            current.clear();
        } else {
            current += c;
        }
    }
    out.append(current);
    return out;
}

QString format(const Number& value, const QString& pattern) {
    const QStringList secs = sections(pattern);
    auto has = [&secs](int k) { return secs.size() > k && !secs[k].isEmpty(); };
    const bool zero = value.magnitude.isZero();
    const bool negative = value.negative && !zero;
    if (negative && has(1)) return formatSection(parseSection(secs[1]), value.magnitude).text;
    if (zero && has(2)) return formatSection(parseSection(secs[2]), kZero).text;
    const Shown shown = formatSection(parseSection(secs[0]), value.magnitude);
    // A negative value that rounds to nothing shows no sign: sums of amounts
    // that cancel out leave a tiny negative remainder, which must not print
    // as "-0,00".
    return negative && !shown.zero ? u'-' + shown.text : shown.text;
}

QString formatNull(const QString& pattern) {
    const QStringList secs = sections(pattern);
    if (secs.size() < 4) return QString();
    return formatSection(parseSection(secs[3]), kZero).text;
}

}  // namespace kl::formatnumber
