#pragma once

#include "platform/print/PdfPrintDevice.h"

#include <QDir>

namespace kl::test {

// A PDF file chosen as the printer that cannot be written when the print
// ends: once a job is printed a folder takes the file's place, as a held
// file, a full disk or a folder standing there stop the final write.
class UnwritablePdf : public kl::PdfPrintDevice {
public:
    using PdfPrintDevice::PdfPrintDevice;
    void printJob(const kl::PrintJob& job) override {
        PdfPrintDevice::printJob(job);
        QDir().mkpath(name());
    }
};

}  // namespace kl::test
