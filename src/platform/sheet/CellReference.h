#pragma once

#include <QString>
#include <QStringView>

#include <optional>

namespace kl::sheet {

// A cell of a sheet by its 1-based column and row ("AD2" is column 30, row 2).
struct CellRef {
    int column = 0;
    int row = 0;
};

// The largest sheet the format allows: column XFD, row 1048576.
constexpr int kMaxColumn = 16384;
constexpr int kMaxRow = 1048576;

// "A1" to "XFD1048576", letters in either case, no "$"; nothing for any
// other text.
std::optional<CellRef> parseCellRef(QStringView text);

// The letters of a column: 1 "A", 27 "AA", 30 "AD".
QString columnLetters(int column);

// "AD2".
QString cellName(const CellRef& cell);

}  // namespace kl::sheet
