#include "platform/print/PrintDevice.h"

namespace kl {

PageGeometry PageGeometry::a4(Orientation orientation, double margin) {
    // 210 x 297 mm at 56.7 twips to the millimetre.
    QSizeF paper(210.0 * 1440.0 / 25.4, 297.0 * 1440.0 / 25.4);
    if (orientation == Orientation::Landscape) paper.transpose();
    const QRectF printable(margin, margin, paper.width() - 2 * margin, paper.height() - 2 * margin);
    return {paper, printable};
}

void PrintDevice::discardJob(const PrintJob&) {}

}  // namespace kl
