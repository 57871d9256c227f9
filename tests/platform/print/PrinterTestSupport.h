#pragma once

#include "platform/print/CurrentPrinter.h"
#include "platform/print/RecordingPrintDevice.h"

#include <QByteArray>
#include <QString>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <ostream>
#include <set>
#include <vector>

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

// A PDF file as a reader finds it: its pages in their order, each with its
// size in points ("595x842") and the names of the embedded font subsets its
// resources hold; and the name of each font subset of the file, by the
// object holding it; and for each /BaseFont name a reader knows a font by,
// the subsets (objects) of the fonts bearing it. Empty, and `whole` false,
// when the file cannot be read without repairing it.
struct PdfFile {
    bool whole = false;
    QStringList pageSizes;
    std::vector<QStringList> pageFonts;
    std::map<int, QString> subsets;
    std::map<QString, std::set<int>> subsetsByBaseFont;
};
PdfFile readPdf(const QByteArray& bytes);
