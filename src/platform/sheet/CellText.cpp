#include "platform/sheet/CellText.h"

#include <QXmlStreamReader>

namespace kl::sheet {

namespace {

bool isHexDigit(QChar c) { return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F'); }

// Whether "_xHHHH_" starts at `i`.
bool escapeAt(const QString& text, qsizetype i) {
    if (i + 7 > text.size() || text[i] != u'_' || text[i + 1] != u'x' || text[i + 6] != u'_') return false;
    for (qsizetype k = i + 2; k < i + 6; ++k)
        if (!isHexDigit(text[k])) return false;
    return true;
}

// A carriage return is read back as a line feed by every XML reader: it is
// escaped too, as the spreadsheet program itself writes it.
bool carriedByXml(QChar c) {
    return (c >= u' ' && c != QChar(0xFFFE) && c != QChar(0xFFFF)) || c == u'\t' || c == u'\n';
}

QString hexEscape(char16_t code) {
    return QStringLiteral("_x") + QStringLiteral("%1").arg(int(code), 4, 16, QLatin1Char('0')).toUpper() +
           QLatin1Char('_');
}

}  // namespace

QString encodeCellText(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'_' && escapeAt(text, i))
            out += QStringLiteral("_x005F_");
        else if (!carriedByXml(c))
            out += hexEscape(c.unicode());
        else
            out += c;
    }
    return out;
}

QString decodeCellText(const QString& text) {
    if (!text.contains(QStringLiteral("_x"))) return text;
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (escapeAt(text, i)) {
            out += QChar(char16_t(text.mid(i + 2, 4).toUShort(nullptr, 16)));
            i += 6;
        } else {
            out += text[i];
        }
    }
    return out;
}

QString readStringItem(QXmlStreamReader& xml) {
    QString text;
    while (xml.readNextStartElement()) {
        if (xml.name() == u"t") {
            text += xml.readElementText();
        } else if (xml.name() == u"r") {
            while (xml.readNextStartElement()) {
                if (xml.name() == u"t")
                    text += xml.readElementText();
                else
                    xml.skipCurrentElement();
            }
        } else {
            xml.skipCurrentElement();
        }
    }
    return decodeCellText(text);
}

QString xmlEscaped(const QString& text) { return text.toHtmlEscaped(); }

}  // namespace kl::sheet
