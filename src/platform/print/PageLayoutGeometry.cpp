#include "platform/print/PageLayoutGeometry.h"

namespace kl {

PageGeometry geometryOf(const QPageLayout& layout) {
    // Millimetres keep the paper's exact size (points are rounded).
    constexpr double twipsPerMm = 1440.0 / 25.4;
    const QRectF full = layout.fullRect(QPageLayout::Millimeter);
    const QRectF paint = layout.paintRect(QPageLayout::Millimeter);
    return {full.size() * twipsPerMm, QRectF(paint.topLeft() * twipsPerMm, paint.size() * twipsPerMm)};
}

}  // namespace kl
