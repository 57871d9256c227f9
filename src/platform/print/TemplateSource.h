#pragma once

#include "platform/print/PrintJob.h"

#include <QMarginsF>
#include <QString>

#include <optional>

namespace kl {

// Page set-up of a document template; lengths in millimetres from the edges
// of an A4 sheet, as a word processor keeps them.
struct TemplatePageSetup {
    Orientation orientation = Orientation::Portrait;
    QMarginsF margins{20, 20, 20, 20};  // left, top, right, bottom
    double header = 12.5;               // top edge to the top of the header
    double footer = 12.5;               // bottom edge to the bottom of the footer
    QString fontName = QStringLiteral("Times New Roman");
    double fontSize = 12;
};

enum class PageNumberPlace { Header, Footer };

// Page numbers added to a document: printed in its header or footer, the
// first page numbered `start`, with `text` typed before the number.
struct PageNumbering {
    PageNumberPlace place = PageNumberPlace::Footer;
    int start = 1;
    Qt::Alignment alignment = Qt::AlignHCenter;
    QString text;
};

// A document template as its file holds it. The file is XML:
//
//   <template>
//     <page orientation="portrait" margins-mm="20 20 20 20" header-mm="12.5"
//           footer-mm="12.5" font="Times New Roman" font-size="12"/>
//     <header> ... </header>
//     <body> ... </body>
//     <footer> ... </footer>
//     <page-numbers place="footer" start="1" align="center" text=""/>
//   </template>
//
// Margins are given top, right, bottom, left. Header, body and footer hold
// rich text in the HTML subset that QTextDocument reads (paragraphs, fonts,
// bold, tables...), written as XHTML or as one CDATA section; a bookmark is
// the element <bookmark name="..."/> where it stands in the text. Everything
// but the body is optional; page numbers appear in filled documents.
struct TemplateSource {
    TemplatePageSetup page;
    QString headerHtml;
    QString bodyHtml;
    QString footerHtml;
    std::optional<PageNumbering> numbering;
};

// Reads a template file: 53 when it does not exist, 5 when it is not a
// template or a number attribute is out of its range (the message names the
// file and the attribute): margins-mm four numbers from 0 leaving room on the
// A4 sheet, header-mm and footer-mm from 0 to the sheet's height, font-size
// from 1 to 1638, page-numbers start a whole number from 0 to 32767.
TemplateSource readTemplateSource(const QString& path);

// Writes a (filled) document in the same format, the rich text as CDATA.
// 75 when the file cannot be written.
void writeTemplateSource(const QString& path, const TemplateSource& source);

}  // namespace kl
