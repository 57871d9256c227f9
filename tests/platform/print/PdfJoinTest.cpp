#include "PrinterTestSupport.h"

#include "platform/print/PdfJoin.h"

#include <QBuffer>
#include <QFont>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSet>

#include <qpdf/Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFWriter.hh>

#include <memory>

#include <vector>

namespace {

// A PDF of Qt's writer with one page of text for each width given, all 400
// points high: the widths tell the pages apart. The text is drawn with an
// outline face, as the printer draws it (a face of bitmaps alone makes the
// writer write a font it cannot describe, a file no reader reads whole).
QByteArray qtPdf(const std::vector<int>& widths) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    const auto size = [](int width) { return QPageSize(QSizeF(width, 400), QPageSize::Point); };
    writer.setPageSize(size(widths.front()));
    QPainter painter(&writer);
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleStrategy(QFont::ForceOutline);
    painter.setFont(font);
    for (std::size_t i = 0; i < widths.size(); ++i) {
        if (i > 0) {
            writer.setPageSize(size(widths[i]));
            writer.newPage();
        }
        painter.drawText(QPointF(100, 100), QStringLiteral("pagina larga %1").arg(widths[i]));
    }
    painter.end();
    return bytes;
}

// The same document as another writer lays it out: its objects packed
// into compressed object streams, its cross-reference table a stream too.
QByteArray packed(const QByteArray& pdf) {
    QPDF in;
    in.processMemoryFile("pdf", pdf.constData(), size_t(pdf.size()));
    QPDFWriter writer(in);
    writer.setOutputMemory();
    writer.setObjectStreamMode(qpdf_o_generate);
    writer.write();
    const std::shared_ptr<Buffer> buffer = writer.getBufferSharedPointer();
    return QByteArray(reinterpret_cast<const char*>(buffer->getBuffer()), qsizetype(buffer->getSize()));
}

QStringList sizes(const std::vector<int>& widths) {
    QStringList out;
    for (const int width : widths) out << QStringLiteral("%1x400").arg(width);
    return out;
}

}  // namespace

// The joined document holds the pages of every part in order, each page
// with the embedded fonts of its own part under names of their own, however
// the part was laid out: written by Qt, joined before, or packed by another
// writer.
TEST(PdfJoin, HoldsThePagesOfEveryPartInOrderEachWithItsOwnFonts) {
    kl::PdfJoin earlier;
    ASSERT_TRUE(earlier.add(qtPdf({400})));
    ASSERT_TRUE(earlier.add(qtPdf({410, 420})));
    const QByteArray joinedBefore = earlier.document();
    const QByteArray otherWriter = packed(qtPdf({330}));
    ASSERT_FALSE(otherWriter.contains("/Type /Page")) << "its pages are inside its object streams";

    kl::PdfJoin join;
    EXPECT_TRUE(join.empty());
    for (const QByteArray& part : {qtPdf({300, 310}), qtPdf({320}), joinedBefore, otherWriter}) {
        EXPECT_TRUE(join.add(part));
        EXPECT_FALSE(join.empty());
    }
    const PdfFile file = readPdf(join.document());
    EXPECT_TRUE(file.whole);
    EXPECT_EQ(file.pageSizes, sizes({300, 310, 320, 400, 410, 420, 330}));
    for (const QStringList& fonts : file.pageFonts) EXPECT_EQ(fonts.size(), 1) << qPrintable(file.pageSizes.join(' '));
    QStringList names;
    for (const auto& [object, name] : file.subsets) names << name;
    EXPECT_EQ(names.size(), 5) << "one subset for each part written by Qt";
    EXPECT_EQ(QSet<QString>(names.begin(), names.end()).size(), names.size()) << qPrintable(names.join(' '));
}

// A part the library cannot read whole, first or after others, is refused:
// the joiner keeps nothing of the run, so that no file is written with
// some of its pages missing.
TEST(PdfJoin, APartThatCannotBeReadWholeIsRefusedAndNothingOfTheRunIsKept) {
    const QByteArray good = qtPdf({300, 310});
    QByteArray movedTable = good;
    const qsizetype startxref = movedTable.lastIndexOf("startxref");
    ASSERT_GT(startxref, 0);
    movedTable.replace(startxref, movedTable.size() - startxref, "startxref\n17\n%%EOF\n");
    const struct Caso {
        const char* nome;
        QByteArray part;
    } casi[] = {{"empty", QByteArray()},
                {"not a PDF", QByteArrayLiteral("%PDF-1.4\nnon è un PDF\n")},
                {"cut short", good.left(good.size() / 2)},
                {"its cross-reference table not where it says", movedTable}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        kl::PdfJoin alone;
        EXPECT_FALSE(alone.add(c.part));
        EXPECT_TRUE(alone.empty());
        kl::PdfJoin after;
        ASSERT_TRUE(after.add(good));
        EXPECT_FALSE(after.add(c.part));
        EXPECT_TRUE(after.empty());
        EXPECT_TRUE(after.document().isEmpty());
        EXPECT_TRUE(after.add(good)) << "a new run after the refusal";
        EXPECT_EQ(readPdf(after.document()).pageSizes, sizes({300, 310}));
    }
}
