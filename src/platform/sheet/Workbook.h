#pragma once

#include "platform/base/Variant.h"

#include <QString>

#include <memory>

namespace kl {

// An existing workbook (xlsx) whose active sheet - the sheet shown when the
// file opens - is read and written cell by cell, as the spreadsheet
// program's automation did with the "Range" of a cell. Writing changes only
// the cells written: every other cell, the column headings, widths and
// formats, the sheet's protection and anything else in the file stay as
// they were; save() puts the changes in the file.
//
//   kl::Workbook book(path);
//   book.setValue("B2", "Docenza");
//   kl::Variant v = book.value("V2");
//   book.save();
//
// Errors: 53 the file is missing; kWorkbookError (sheet/SheetErrors.h) with
// a description when the file is no readable workbook, a cell reference
// names no cell, or a value cannot be put in a cell.
class Workbook {
public:
    explicit Workbook(const QString& path);
    ~Workbook();
    Workbook(const Workbook&) = delete;
    Workbook& operator=(const Workbook&) = delete;

    // The name of the active sheet.
    QString activeSheet() const;

    // The value of a cell ("A2", "AD12"): Empty for an empty cell; a String
    // for a text (shared, inline or a formula's text result) and for an
    // error value ("#N/A"); a Double for a number, a Date for a number the
    // cell shows as a date or a time; a Boolean.
    Variant value(const QString& cell) const;

    // Puts the value in the cell, keeping the cell's format (or the one of
    // its row or column for a new cell): a text as text, a number (any
    // numeric type) as a number, a Boolean as a Boolean, a Date as a date
    // in a format that shows dates (the cell's own when it does, else one of
    // the workbook's). Null and Empty leave the cell empty. A text longer
    // than a cell holds (32767 characters) and a Binary value are refused.
    void setValue(const QString& cell, const Variant& value);

    // Writes the changes into the file (under a temporary name renamed over
    // it: a failure leaves the file as it was). Nothing when nothing changed.
    void save();

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

}  // namespace kl
