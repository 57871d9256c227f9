#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

namespace sheet_test {

// A zip archive written entry by entry, as given (also parts and names that
// the layer never writes). Returns the path.
QString writeArchive(const QString& path, const QList<QPair<QString, QByteArray>>& parts);

// The parts of a workbook of one or more sheets: content types, package and
// workbook relationships, workbook.xml with `activeTab`, the sheets
// (xl/worksheets/sheetN.xml, each given whole), and styles and shared
// strings when not empty.
QList<QPair<QString, QByteArray>> workbookParts(const QList<QByteArray>& sheets, int activeTab = 0,
                                                const QByteArray& styles = {}, const QByteArray& sharedStrings = {},
                                                const QByteArray& workbookPr = {});

// A worksheet whose sheetData holds `rows` (the sheet's prefix "x:" when
// `prefixed`).
QByteArray sheetXml(const QByteArray& rows, bool prefixed = false);

// One part of an archive as it stands in it.
QByteArray partOf(const QString& path, const QString& part);

}  // namespace sheet_test
