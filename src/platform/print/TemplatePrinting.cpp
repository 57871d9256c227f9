#include "platform/print/TemplatePrinting.h"

#include "platform/print/Printer.h"
#include "platform/print/PrinterPaintDevice.h"
#include "platform/print/TemplateDocument.h"
#include "platform/print/TemplateLayout.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QTextDocument>

namespace kl {

namespace {

// Draws `section` with its top-left corner at `at` (twips on the printer).
void drawSection(QPainter& painter, PrinterPaintDevice& device, QTextDocument& section, QPointF at) {
    const QSizeF size = section.documentLayout()->documentSize();
    device.setVisibleArea(QRectF(at, size));
    painter.save();
    painter.translate(at);
    section.drawContents(&painter);
    painter.restore();
}

void drawBodyPage(QPainter& painter, PrinterPaintDevice& device, QTextDocument& body, QPointF at, int pageIndex) {
    const QSizeF page = body.pageSize();
    const double top = pageIndex * page.height();
    device.setVisibleArea(QRectF(at, page));
    painter.save();
    painter.translate(at.x(), at.y() - top);
    body.drawContents(&painter, QRectF(0, top, page.width(), page.height()));
    painter.restore();
}

}  // namespace

void printTemplatePages(const TemplateDocument& document, Printer& printer) {
    const TemplatePageSetup& setup = document.pageSetup();
    const Orientation callersOrientation = printer.orientation();
    printer.setOrientation(setup.orientation);
    // The printer's origin is the printable corner, the document's the paper's.
    const QPointF origin = -printer.device().geometry(setup.orientation).printable.topLeft();
    const TemplateFrame frame = TemplateFrame::of(setup);
    const QRectF bodyArea = document.bodyArea();

    PrinterPaintDevice device(printer);
    QPainter painter(&device);
    const int pages = document.pageCount();
    for (int p = 0; p < pages; ++p) {
        if (p > 0) printer.newPage();
        const auto header =
            marginSectionForPage(document.header(), setup, PageNumberPlace::Header, document.numbering(), p);
        const auto footer =
            marginSectionForPage(document.footer(), setup, PageNumberPlace::Footer, document.numbering(), p);
        drawSection(painter, device, *header, origin + QPointF(frame.body.left(), frame.headerTop));
        drawBodyPage(painter, device, document.pagedBody(), origin + bodyArea.topLeft(), p);
        const double footerHeight = footer->documentLayout()->documentSize().height();
        drawSection(painter, device, *footer, origin + QPointF(frame.body.left(), frame.footerBottom - footerHeight));
    }
    painter.end();
    printer.endDoc();
    printer.setOrientation(callersOrientation);
}

}  // namespace kl
