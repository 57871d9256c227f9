#include "platform/print/JobRenderer.h"

#include "platform/print/PrintFonts.h"

#include <QPagedPaintDevice>
#include <QPainter>

namespace kl {

namespace {

struct ItemPainter {
    QPainter& painter;
    double deviceDpi;

    void operator()(const TextItem& t) const {
        painter.setFont(twipsFont(t.font));
        painter.setPen(Qt::black);
        // The item's position is the top of its line; QPainter draws on the baseline.
        painter.drawText(t.position + QPointF(0, ascentTwips(t.font)), t.text);
    }

    void operator()(const ShapeItem& s) const {
        const QRectF box = QRectF(s.from, s.to).normalized();
        if (s.form == LineForm::FilledBox) {
            painter.fillRect(box, s.color);
            return;
        }
        // The pen is as wide as the given number of device pixels.
        QPen pen(s.color, s.drawWidth * 1440.0 / deviceDpi);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        if (s.form == LineForm::Box)
            painter.drawRect(box);
        else
            painter.drawLine(s.from, s.to);
    }

    void operator()(const PictureItem& p) const { painter.drawImage(p.rect, p.image); }
};

}  // namespace

QPageLayout::Orientation pageLayoutOrientation(Orientation orientation) {
    return orientation == Orientation::Landscape ? QPageLayout::Landscape : QPageLayout::Portrait;
}

void renderPageItems(QPainter& painter, const PrintPage& page, double deviceDpi) {
    const ItemPainter draw{painter, deviceDpi};
    for (const PageItem& item : page.items) std::visit(draw, item);
}

void renderJob(QPainter& painter, QPagedPaintDevice& device, const PrintJob& job, bool continuing) {
    bool first = !continuing;
    for (const PrintPage& page : job.pages) {
        if (!first) {
            device.setPageOrientation(pageLayoutOrientation(page.orientation));
            device.newPage();
        }
        first = false;
        const double dpiX = device.logicalDpiX();
        const double dpiY = device.logicalDpiY();
        painter.resetTransform();
        painter.scale(dpiX / 1440.0, dpiY / 1440.0);
        renderPageItems(painter, page, dpiX);
    }
}

}  // namespace kl
