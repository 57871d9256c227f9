#pragma once

#include "platform/sheet/XlsxPackage.h"

#include <QString>
#include <QStringList>

namespace kl::sheet {

// Where the parts of a workbook are, as its relationships say.
struct WorkbookIndex {
    QString sheetPart;  // the active sheet's part ("xl/worksheets/sheet1.xml")
    QString sheetName;
    QString sharedStringsPart;  // empty when the workbook has none
    QString stylesPart;         // empty when the workbook has none
    bool date1904 = false;      // dates counted from 1904, as old Mac workbooks do
};

// Finds the workbook part, its active sheet (the one of the first window's
// "activeTab", the first sheet when none is named), its shared texts and
// its styles. kWorkbookError when a part is missing or not well-formed.
WorkbookIndex indexWorkbook(const XlsxPackage& package);

// The texts of the shared-strings part, by index.
QStringList readSharedStrings(const QByteArray& part, const QString& path);

}  // namespace kl::sheet
