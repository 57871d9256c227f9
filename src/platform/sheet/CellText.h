#pragma once

#include <QString>

class QXmlStreamReader;

namespace kl::sheet {

// Texts inside the workbook's XML. A character that XML cannot carry (a
// control character other than tab and line ends) is written "_xHHHH_"
// with its code in hex, and a text that already holds such a pattern has
// its "_" written "_x005F_", as the format prescribes, so every text comes
// back as it went in.
QString encodeCellText(const QString& text);
QString decodeCellText(const QString& text);

// The text of a string item (<si> of the shared strings, <is> of an inline
// cell), read from its start tag to its end tag: its <t>, or the <t> of its
// runs, decoded; phonetic runs (<rPh>) are not part of the text.
QString readStringItem(QXmlStreamReader& xml);

// The text with "&", "<", ">" and, in an attribute, '"' written as entities.
QString xmlEscaped(const QString& text);

}  // namespace kl::sheet
