#include "platform/print/PrinterPaintDevice.h"

#include "platform/print/PrinterPaintEngine.h"
#include "platform/print/Printer.h"

namespace kl {

PrinterPaintDevice::PrinterPaintDevice(Printer& printer)
    : printer_(printer), engine_(std::make_unique<PrinterPaintEngine>(printer)) {}

PrinterPaintDevice::~PrinterPaintDevice() = default;

QPaintEngine* PrinterPaintDevice::paintEngine() const { return engine_.get(); }

void PrinterPaintDevice::setVisibleArea(std::optional<QRectF> area) { engine_->setVisibleArea(area); }

int PrinterPaintDevice::metric(PaintDeviceMetric metric) const {
    switch (metric) {
    case PdmWidth: return static_cast<int>(printer_.scaleWidth());
    case PdmHeight: return static_cast<int>(printer_.scaleHeight());
    case PdmWidthMM: return static_cast<int>(printer_.scaleWidth() * 25.4 / 1440.0);
    case PdmHeightMM: return static_cast<int>(printer_.scaleHeight() * 25.4 / 1440.0);
    case PdmNumColors: return 0x7fffffff;
    case PdmDepth: return 32;
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY: return 1440;
    case PdmDevicePixelRatio: return 1;
    case PdmDevicePixelRatioScaled: return static_cast<int>(QPaintDevice::devicePixelRatioFScale());
    }
    return 0;
}

}  // namespace kl
