#include "platform/base/VbFormatText.h"

#include "platform/base/VbFormatNumber.h"

#include <QList>
#include <QStringList>

namespace kl::formattext {

namespace {

struct Item {
    enum class Kind { Literal, Required, Optional } kind;  // Required "@", Optional "&"
    QString text;
};

struct Section {
    QList<Item> items;
    int placeholders = 0;
    bool leftToRight = false;
    enum class Case { Keep, Lower, Upper } letterCase = Case::Keep;
};

Section parseSection(const QString& s) {
    Section sec;
    auto literal = [&sec](const QString& text) {
        if (!sec.items.isEmpty() && sec.items.back().kind == Item::Kind::Literal)
            sec.items.back().text += text;
        else
            sec.items.append({Item::Kind::Literal, text});
    };
    for (qsizetype i = 0; i < s.size(); ++i) {
        const QChar c = s[i];
        if (c == u'"') {
            const qsizetype close = s.indexOf(u'"', i + 1);
            const qsizetype end = close < 0 ? s.size() : close;
            literal(s.mid(i + 1, end - i - 1));
            i = end;
        } else if (c == u'\\') {
            if (i + 1 < s.size()) literal(s.mid(++i, 1));
        } else if (c == u'@' || c == u'&') {
            sec.items.append({c == u'@' ? Item::Kind::Required : Item::Kind::Optional, {}});
            ++sec.placeholders;
        } else if (c == u'!') {
            sec.leftToRight = true;
        } else if (c == u'<') {
            sec.letterCase = Section::Case::Lower;
        } else if (c == u'>') {
            sec.letterCase = Section::Case::Upper;
        } else {
            literal(QString(c));
        }
    }
    return sec;
}

QString formatSection(const Section& sec, QString text) {
    if (sec.letterCase == Section::Case::Lower) text = text.toLower();
    if (sec.letterCase == Section::Case::Upper) text = text.toUpper();

    // Each placeholder's character, in the pattern's order.
    QStringList filled(sec.placeholders);
    const qsizetype taken = qMin<qsizetype>(sec.placeholders, text.size());
    int k = 0;
    for (const Item& item : sec.items) {
        if (item.kind == Item::Kind::Literal) continue;
        // From the left, placeholder k takes character k; from the right,
        // the last placeholder takes the last character.
        const qsizetype fromEnd = sec.placeholders - 1 - k;
        const qsizetype at = sec.leftToRight ? k : text.size() - 1 - fromEnd;
        const bool has = sec.leftToRight ? k < taken : fromEnd < taken;
        filled[k] = has ? QString(text[at]) : (item.kind == Item::Kind::Required ? QStringLiteral(" ") : QString());
        ++k;
    }
    QString out;
    k = 0;
    for (const Item& item : sec.items) out += item.kind == Item::Kind::Literal ? item.text : filled[k++];
    const qsizetype spare = text.size() - taken;
    if (spare == 0) return out;
    return sec.leftToRight ? out + text.right(spare) : text.left(spare) + out;
}

// The first section's characters outside quotes and escapes.
QString unquoted(const QString& section) {
    QString out;
    for (qsizetype i = 0; i < section.size(); ++i) {
        const QChar c = section[i];
        if (c == u'"') {
            const qsizetype close = section.indexOf(u'"', i + 1);
            i = close < 0 ? section.size() : close;
        } else if (c == u'\\') {
            ++i;
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace

bool isTextPattern(const QString& pattern) {
    const QString plain = unquoted(formatnumber::sections(pattern).value(0));
    for (const QChar c : plain) {
        if (c == u'@' || c == u'&' || c == u'<' || c == u'>' || c == u'!') return true;
    }
    return false;
}

QString format(const QString& text, const QString& pattern, bool isNull) {
    const QStringList secs = formatnumber::sections(pattern);
    if (isNull || text.isEmpty()) {
        if (secs.size() > 1) return formatSection(parseSection(secs[1]), QString());
        if (isNull) return QString();
    }
    return formatSection(parseSection(secs[0]), text);
}

}  // namespace kl::formattext
