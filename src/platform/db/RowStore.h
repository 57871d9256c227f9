#pragma once

#include "platform/base/Variant.h"

#include <QByteArray>
#include <QString>

#include <vector>

struct sqlite3_stmt;

namespace kl::db {

// The values of a recordset's rows, kept compactly: one small cell per value
// in one block, the texts' UTF-8 bytes in another (a text becomes a QString
// only when it is read). A value comes back as the Variant it was stored
// as. Rows are numbered as they are added; a row's values can be written
// again.
class RowStore {
public:
    explicit RowStore(int columns = 0) : columns_(columns) {}

    int columns() const { return columns_; }
    int rows() const { return columns_ ? int(cells_.size() / size_t(columns_)) : rows_; }
    void reserve(int rows) { cells_.reserve(size_t(rows) * size_t(columns_)); }

    // A new row of Null values; returns its number.
    int addRow();
    void set(int row, int column, const Variant& value);
    // Column `column` of the statement's current row, as a value of the field
    // type (0: as SQLite holds it), without going through a Variant.
    void setFromStatement(int row, int column, sqlite3_stmt* st, int index, int fieldType);
    Variant get(int row, int column) const;
    void clear();

private:
    struct Text {
        quint32 offset;
        quint32 length;
    };
    struct Cell {
        union {
            qint64 i;
            double d;
            Text text;
        };
        Variant::Type type = Variant::Type::Null;
    };
    Cell& cell(int row, int column) { return cells_[size_t(row) * size_t(columns_) + size_t(column)]; }
    const Cell& cell(int row, int column) const { return cells_[size_t(row) * size_t(columns_) + size_t(column)]; }
    void setText(Cell& c, const char* utf8, int length);
    void setBytes(Cell& c, QByteArray&& bytes);

    int columns_;
    int rows_ = 0;  // rows of a store without columns
    std::vector<Cell> cells_;
    std::vector<char> texts_;
    std::vector<QByteArray> bytes_;
};

}  // namespace kl::db
