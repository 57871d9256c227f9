#pragma once

#include <QPaintDevice>
#include <QRectF>

#include <memory>
#include <optional>

namespace kl {

class Printer;
class PrinterPaintEngine;

// A paint device whose drawing becomes printer-object calls: texts are
// printed at their positions in their fonts, rectangles and lines become the
// line operation's boxes and lines, images become pictures. One device pixel
// is one twip from the printable corner, so layouts made for this device
// (QTextDocument and the like) print at their true size. Drawing opens the
// printer's job as any drawing call does; ending or discarding it, and
// starting new pages, stay with the caller.
class PrinterPaintDevice : public QPaintDevice {
public:
    explicit PrinterPaintDevice(Printer& printer);
    ~PrinterPaintDevice() override;

    QPaintEngine* paintEngine() const override;
    Printer& printer() const { return printer_; }

    // Restricts printing to an area of the page (twips), as a clip would:
    // lines and boxes are cut to it, texts and pictures outside it dropped.
    void setVisibleArea(std::optional<QRectF> area);

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    Printer& printer_;
    std::unique_ptr<PrinterPaintEngine> engine_;
};

}  // namespace kl
