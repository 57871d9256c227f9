#include "platform/print/TemplateLayout.h"

#include "platform/print/PrintDevice.h"

#include <QAbstractTextDocumentLayout>
#include <QImage>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace kl {

namespace {

constexpr double kTwipsPerMm = 1440.0 / 25.4;

}  // namespace

QPaintDevice& twipsLayoutDevice() {
    static QImage device = [] {
        QImage image(1, 1, QImage::Format_ARGB32);
        const int dotsPerMeter = qRound(1440.0 / 0.0254);
        image.setDotsPerMeterX(dotsPerMeter);
        image.setDotsPerMeterY(dotsPerMeter);
        return image;
    }();
    return device;
}

TemplateFrame TemplateFrame::of(const TemplatePageSetup& page) {
    TemplateFrame f;
    f.paper = PageGeometry::a4(page.orientation, 0).paper;
    const QMarginsF m = page.margins * kTwipsPerMm;
    f.body = QRectF(m.left(), m.top(), f.paper.width() - m.left() - m.right(), f.paper.height() - m.top() - m.bottom());
    f.headerTop = page.header * kTwipsPerMm;
    f.footerBottom = f.paper.height() - page.footer * kTwipsPerMm;
    return f;
}

QFont templateDefaultFont(const TemplatePageSetup& page) {
    QFont font(page.fontName);
    font.setPointSizeF(page.fontSize);
    return font;
}

void layOutInTwips(QTextDocument& document, const TemplatePageSetup& page, double width, double pageHeight) {
    document.documentLayout()->setPaintDevice(&twipsLayoutDevice());
    document.setDefaultFont(templateDefaultFont(page));
    document.setDocumentMargin(0);
    document.setPageSize(QSizeF(width, pageHeight));
}

std::unique_ptr<QTextDocument> loadSection(const QString& html, const TemplatePageSetup& page, double width,
                                           double pageHeight) {
    auto document = std::make_unique<QTextDocument>();
    layOutInTwips(*document, page, width, pageHeight);
    document->setHtml(html);
    return document;
}

std::unique_ptr<QTextDocument> marginSectionForPage(const QTextDocument& section, const TemplatePageSetup& page,
                                                    PageNumberPlace place,
                                                    const std::optional<PageNumbering>& numbering, int pageIndex) {
    std::unique_ptr<QTextDocument> copy(section.clone());
    layOutInTwips(*copy, page, section.pageSize().width());
    if (numbering && numbering->place == place) {
        QTextCursor c(copy.get());
        c.movePosition(QTextCursor::End);
        if (!copy->toPlainText().isEmpty()) c.insertBlock();
        QTextBlockFormat aligned = c.blockFormat();
        aligned.setAlignment(numbering->alignment);
        c.setBlockFormat(aligned);
        c.insertText(numbering->text + QString::number(numbering->start + pageIndex));
    }
    return copy;
}

}  // namespace kl

namespace kl {

double marginSectionHeight(const QTextDocument& section, const TemplatePageSetup& page, PageNumberPlace place,
                           const std::optional<PageNumbering>& numbering) {
    const bool numbered = numbering && numbering->place == place;
    if (section.isEmpty() && !numbered) return 0;
    return marginSectionForPage(section, page, place, numbering, 0)->documentLayout()->documentSize().height();
}

}  // namespace kl
