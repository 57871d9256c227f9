#include "PrinterTestSupport.h"

#include "platform/print/PdfJoin.h"

#include <QBuffer>
#include <QFont>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSet>

#include <qpdf/Buffer.hh>
#include <qpdf/Pl_Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFPageObjectHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include <functional>
#include <memory>
#include <string>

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

// The document with the /Contents of its first page changed by `change`
// (given the document and the page's content stream), as written again.
QByteArray withContents(const QByteArray& pdf, const std::function<QPDFObjectHandle(QPDF&, QPDFObjectHandle)>& change) {
    QPDF in;
    in.processMemoryFile("pdf", pdf.constData(), size_t(pdf.size()));
    QPDFObjectHandle page = in.getAllPages().front();
    page.replaceKey("/Contents", change(in, page.getKey("/Contents")));
    QPDFWriter writer(in);
    writer.setOutputMemory();
    writer.write();
    const std::shared_ptr<Buffer> buffer = writer.getBufferSharedPointer();
    return QByteArray(reinterpret_cast<const char*>(buffer->getBuffer()), qsizetype(buffer->getSize()));
}

// The content of each page of a document, its streams decoded and read in
// their order.
std::vector<std::string> pageContents(const QByteArray& pdf) {
    QPDF in;
    in.processMemoryFile("pdf", pdf.constData(), size_t(pdf.size()));
    std::vector<std::string> out;
    for (QPDFPageObjectHelper page : QPDFPageDocumentHelper(in).getAllPages()) {
        Pl_Buffer buffer("contents");
        page.pipeContents(&buffer);
        const std::unique_ptr<Buffer> bytes(buffer.getBuffer());
        out.emplace_back(reinterpret_cast<const char*>(bytes->getBuffer()), bytes->getSize());
    }
    return out;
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
    EXPECT_EQ(file.subsetsByBaseFont.size(), 5u) << "a reader knows each subset by a name of its own";
    for (const auto& [baseFont, subsets] : file.subsetsByBaseFont)
        EXPECT_EQ(subsets.size(), 1u) << qPrintable(baseFont) << " names several subsets";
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

// A page is drawn by its content stream, or by an array of streams one after
// the other; a part with a page whose content is anything else would be
// joined as a blank page, and is refused as a part that cannot be read whole.
TEST(PdfJoin, APageIsJoinedWithItsContentStreamsAndAPageWithoutOneIsRefused) {
    const QByteArray good = qtPdf({300});
    const QByteArray second = qtPdf({310, 320});
    const std::string drawn = pageContents(second).front();
    ASSERT_FALSE(drawn.empty());

    const QByteArray split = withContents(second, [](QPDF& pdf, QPDFObjectHandle contents) {
        return QPDFObjectHandle::newArray({contents, QPDFObjectHandle::newStream(&pdf, " ")});
    });
    kl::PdfJoin join;
    ASSERT_TRUE(join.add(good));
    ASSERT_TRUE(join.add(split)) << "an array of streams is a page's content";
    const std::vector<std::string> joined = pageContents(join.document());
    ASSERT_EQ(joined.size(), 3u);
    EXPECT_EQ(joined[1], pageContents(split).front()) << "the page drawn by both its streams";
    EXPECT_EQ(joined[1].substr(0, drawn.size()), drawn);

    const struct Caso {
        const char* nome;
        std::function<QPDFObjectHandle(QPDF&, QPDFObjectHandle)> contents;
    } casi[] = {
        {"a dictionary", [](QPDF&, QPDFObjectHandle) { return QPDFObjectHandle::newDictionary(); }},
        {"a number", [](QPDF&, QPDFObjectHandle) { return QPDFObjectHandle::newInteger(7); }},
        {"a reference to no object", [](QPDF& pdf, QPDFObjectHandle) { return pdf.getObjectByID(9999, 0); }},
        {"none", [](QPDF&, QPDFObjectHandle) { return QPDFObjectHandle::newNull(); }},
        {"an array holding a dictionary",
         [](QPDF&, QPDFObjectHandle contents) {
             return QPDFObjectHandle::newArray({contents, QPDFObjectHandle::newDictionary()});
         }},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        const QByteArray part = withContents(second, c.contents);
        ASSERT_TRUE(readPdf(part).whole) << "the library reads it without repairing it";
        kl::PdfJoin alone;
        EXPECT_FALSE(alone.add(part));
        EXPECT_TRUE(alone.empty());
        kl::PdfJoin after;
        ASSERT_TRUE(after.add(good));
        EXPECT_FALSE(after.add(part));
        EXPECT_TRUE(after.empty());
        EXPECT_TRUE(after.document().isEmpty());
    }
}
