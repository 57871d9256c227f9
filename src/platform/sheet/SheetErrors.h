#pragma once

#include <QString>

namespace kl::sheet {

// The number that the spreadsheet's automation gave to a workbook it could
// not read or a cell it could not set ("Application-defined or
// object-defined error"); the description says what was wrong.
constexpr int kWorkbookError = 1004;

// Raises kWorkbookError: "The workbook '<file name>' cannot be read: <why>".
[[noreturn]] void raiseUnreadable(const QString& path, const QString& why);

// Raises kWorkbookError with the description as given.
[[noreturn]] void raiseWorkbookError(const QString& description);

}  // namespace kl::sheet
