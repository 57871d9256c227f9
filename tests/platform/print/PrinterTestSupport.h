#pragma once

#include "platform/print/CurrentPrinter.h"
#include "platform/print/RecordingPrintDevice.h"

#include <QByteArray>
#include <QString>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

namespace kl {
// Readable font values in failure messages.
void PrintTo(const PrintFont& font, std::ostream* os);
}  // namespace kl

// A printer object on a recording device, installed as the current printer.
class RecordingPrinterTest : public ::testing::Test {
protected:
    std::shared_ptr<kl::RecordingPrintDevice> device = std::make_shared<kl::RecordingPrintDevice>();
    kl::ScopedPrinter scope{device};
    kl::Printer& printer = kl::printer();
};

// Number of page objects in a PDF file.
int pdfPageCount(const QString& path);

// The PDF file's bytes.
QByteArray readFile(const QString& path);
