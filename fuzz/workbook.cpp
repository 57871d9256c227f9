// Workbooks that come back from the auditor: opened, every cell of the
// columns the import reads taken from the rows it reads, then written and
// saved; no input may crash or hang the reader, and a saved workbook must
// open again.

#include "FuzzSupport.h"

#include "platform/base/AppError.h"
#include "platform/sheet/CellReference.h"
#include "platform/sheet/Workbook.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString path = fuzz::writeScratch(QStringLiteral("Export.xls"), fuzz::bytesOf(data, size));
    bool opened = false;
    try {
        kl::Workbook book(path);
        opened = true;
        for (int row = 1; row <= 40; ++row)
            for (int column = 1; column <= 30; ++column) {
                try {
                    book.value(kl::sheet::cellName({column, row}));
                } catch (const kl::AppError&) {
                }
            }
        book.setValue(QStringLiteral("V2"), 12.5);
        book.setValue(QStringLiteral("B2"), QStringLiteral("testo"));
        book.setValue(QStringLiteral("E2"), kl::Variant(QDate(2009, 3, 31)));
        book.save();
    } catch (const kl::AppError&) {
    }
    // Saved or refused (the file then as it came), it opens again.
    if (opened) {
        try {
            kl::Workbook again(path);
        } catch (const kl::AppError&) {
            fuzz::invariantBroken("a workbook that opened does not open again after a save");
        }
    }
    fuzz::clearScratch();
    return 0;
}
