#include "r1print/kit/R1Printer.h"

#include "platform/print/CurrentPrinter.h"
#include "platform/print/SystemPrintDevice.h"

#include <QMarginsF>
#include <QPageSize>

void PreparaStampanteR1(kl::Orientation orientamento) {
    kl::Printer& p = kl::printer();
    p.setOrientation(orientamento);
    if (auto* sistema = dynamic_cast<kl::SystemPrintDevice*>(&p.device())) {
        QPrinter& q = sistema->qprinter();
        q.setPageSize(QPageSize(QPageSize::A4));
        q.setPageMargins(QMarginsF(6.35, 6.35, 6.35, 6.35), QPageLayout::Millimeter);
    }
}
