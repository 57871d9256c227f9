#include "TextPdf.h"

#include <QList>

namespace sample_services {

namespace {

// An A4 page in points, its margin, the lines' spacing and the fonts' sizes.
constexpr int kWidth = 595;
constexpr int kHeight = 842;
constexpr int kMargin = 56;
constexpr int kLeading = 16;
constexpr int kTitleSize = 14;
constexpr int kTextSize = 11;
// The title and the blank line below it take two lines of each page.
constexpr int kLinesPerPage = (kHeight - 2 * kMargin) / kLeading - 2;

// A PDF string: "(", the text in Windows-1252 (the bytes beyond ASCII and
// the delimiters escaped), ")".
QByteArray pdfString(const QString& text) {
    QByteArray out = "(";
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        int byte = u < 0x80 || (u >= 0xA0 && u <= 0xFF) ? u : u == 0x20AC ? 0x80 : '?';
        if (byte < 0x20) byte = '?';
        if (byte == '(' || byte == ')' || byte == '\\') {
            out += '\\';
            out += static_cast<char>(byte);
        } else if (byte < 0x80) {
            out += static_cast<char>(byte);
        } else {
            out += '\\' + QByteArray::number(byte, 8);
        }
    }
    return out + ")";
}

QByteArray number(int n) { return QByteArray::number(n); }

// The content of one page: the title at the top left, a blank line, then
// the lines, each a leading below the one before.
QByteArray page(const QString& title, const QStringList& lines) {
    QByteArray text = "BT\n";
    text += "/F2 " + number(kTitleSize) + " Tf\n";
    text += number(kLeading) + " TL\n";
    text += number(kMargin) + ' ' + number(kHeight - kMargin) + " Td\n";
    text += pdfString(title) + " Tj\nT*\n";
    text += "/F1 " + number(kTextSize) + " Tf\n";
    for (const QString& line : lines) {
        text += "T*\n";
        if (!line.isEmpty()) text += pdfString(line) + " Tj\n";
    }
    return text + "ET\n";
}

}  // namespace

QByteArray textPdf(const QString& title, const QStringList& lines) {
    QList<QStringList> pages;
    for (qsizetype i = 0; i < lines.size(); i += kLinesPerPage) pages << lines.mid(i, kLinesPerPage);
    if (pages.isEmpty()) pages << QStringList();

    // Objects 1 to 5 are the catalogue, the page tree, the two fonts and the
    // document's information; each page is then followed by its content.
    constexpr int kFirstPage = 6;
    QList<QByteArray> objects;
    objects << "<< /Type /Catalog /Pages 2 0 R >>";
    QByteArray kids;
    for (qsizetype p = 0; p < pages.size(); ++p)
        kids += (p ? " " : "") + QByteArray::number(kFirstPage + 2 * p) + " 0 R";
    objects << "<< /Type /Pages /Kids [" + kids + "] /Count " + QByteArray::number(pages.size()) + " >>";
    for (const char* font : {"Helvetica", "Helvetica-Bold"})
        objects << QByteArray("<< /Type /Font /Subtype /Type1 /BaseFont /") + font + " /Encoding /WinAnsiEncoding >>";
    objects << "<< /Title " + pdfString(title) + " >>";
    for (qsizetype p = 0; p < pages.size(); ++p) {
        objects << "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 " + QByteArray::number(kWidth) + ' ' +
                       QByteArray::number(kHeight) + "] /Resources << /Font << /F1 3 0 R /F2 4 0 R >> >> /Contents " +
                       QByteArray::number(kFirstPage + 2 * p + 1) + " 0 R >>";
        const QByteArray content = page(title, pages.at(p));
        objects << "<< /Length " + QByteArray::number(content.size()) + " >>\nstream\n" + content + "endstream";
    }

    QByteArray pdf = "%PDF-1.4\n%\xE2\xE3\xCF\xD3\n";
    QList<qsizetype> offsets;
    for (qsizetype k = 0; k < objects.size(); ++k) {
        offsets << pdf.size();
        pdf += QByteArray::number(k + 1) + " 0 obj\n" + objects.at(k) + "\nendobj\n";
    }
    const qsizetype xref = pdf.size();
    pdf += "xref\n0 " + QByteArray::number(objects.size() + 1) + "\n0000000000 65535 f \n";
    for (const qsizetype offset : offsets) pdf += QByteArray::number(offset).rightJustified(10, '0') + " 00000 n \n";
    pdf += "trailer\n<< /Size " + QByteArray::number(objects.size() + 1) + " /Root 1 0 R /Info 5 0 R >>\nstartxref\n" +
           QByteArray::number(xref) + "\n%%EOF\n";
    return pdf;
}

}  // namespace sample_services
