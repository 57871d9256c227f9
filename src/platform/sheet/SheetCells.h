#pragma once

#include "platform/sheet/CellReference.h"

#include <QList>
#include <QPair>
#include <QString>

#include <map>
#include <vector>

namespace kl::sheet {

// One cell as the sheet holds it.
struct SheetCell {
    int column = 0;
    // The whole cell element as it is to be written. A cell read from the
    // part leaves it empty and keeps where its element stands in the part
    // instead, so that the sheet's XML is held once however many cells it has.
    QString xml;
    qsizetype start = -1;  // of the element read, in the part; -1 for a cell put in
    qsizetype length = 0;
    int style = -1;  // the "s" attribute; -1 when absent
    QString type;    // the "t" attribute ("s", "inlineStr", "str", "b", "e", "n", "d" or empty)
    QString value;   // the text of <v>, or the text of an inline string
    bool hasValue = false;
};

// The cells of a worksheet part. Only the sheet's data (<sheetData>) is
// taken apart; the rest of the part - column widths and formats, views,
// protection, anything of other programs - stays character for character
// as it was, and so does every row that no cell write touched.
// Errors: kWorkbookError (SheetErrors.h) for a part that is not well-formed
// XML or whose cells are out of place (a row or cell given twice, a
// reference that names no cell).
class SheetCells {
public:
    // `path` names the workbook in error messages.
    SheetCells(const QByteArray& part, const QString& path);

    // The cell, or nullptr when the sheet has none there.
    const SheetCell* cell(const CellRef& ref) const;
    // The style a new cell takes where the sheet has none: the row's style
    // when the row carries a format of its own, else the column's; -1 when
    // neither.
    int inheritedStyle(const CellRef& ref) const;
    // Puts the cell (its `xml` a whole cell element for that reference, with
    // the sheet's namespace prefix) in place of the one there; a cell with
    // an empty `xml` removes it.
    void setCell(const CellRef& ref, const SheetCell& cell);

    // The namespace prefix of the sheet's elements ("" or "x:").
    const QString& prefix() const { return prefix_; }
    bool changed() const { return changed_; }
    // The part with the changed rows written anew.
    QByteArray part() const;

private:
    struct Row {
        // Where the row element stands in the part, written as it is while
        // no cell of it changed.
        qsizetype start = 0;
        qsizetype length = 0;
        QList<QPair<QString, QString>> attributes;  // of the row element, as written
        std::map<int, SheetCell> cells;
        int style = -1;  // of the row, when customFormat is set
        bool changed = false;
    };
    struct ColumnStyle {
        int first = 0;
        int last = 0;
        int style = -1;
    };

    void parse(const QString& path);
    void appendRow(QString& out, int number, const Row& row) const;

    QString document_;
    qsizetype dataStart_ = -1;
    qsizetype dataEnd_ = -1;
    QString prefix_;
    std::map<int, Row> rows_;
    std::vector<ColumnStyle> columns_;
    bool changed_ = false;
};

}  // namespace kl::sheet
