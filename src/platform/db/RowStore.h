#pragma once

#include "platform/base/Variant.h"
#include "platform/db/BlockPool.h"

#include <QByteArray>
#include <QString>

#include <vector>

struct sqlite3_stmt;

namespace kl::db {

// The values of a recordset's rows, kept compactly in pool blocks: one
// small cell per value, the texts' UTF-8 bytes beside them (a text becomes a
// QString only when it is read). A value comes back as the Variant it was
// stored as. Rows are numbered as they are added; a row's values can be
// written again.
class RowStore {
public:
    explicit RowStore(int columns = 0);
    RowStore(RowStore&& other) noexcept;
    RowStore& operator=(RowStore&& other) noexcept;
    RowStore(const RowStore&) = delete;
    RowStore& operator=(const RowStore&) = delete;
    ~RowStore();

    int columns() const { return columns_; }
    int rows() const { return rows_; }

    // A new row of Null values; returns its number.
    int addRow();
    void set(int row, int column, const Variant& value);
    // Column `index` of the statement's current row, as a value of the field
    // type (0: as SQLite holds it), without going through a Variant.
    void setFromStatement(int row, int column, sqlite3_stmt* st, int index, int fieldType);
    // 6 (overflow) for a value that was outside its field type's range.
    Variant get(int row, int column) const;
    // 6 (overflow) when a value of the row is outside its field type's range.
    void requireInRange(int row) const;
    void clear();

private:
    struct Cell {
        union {
            qint64 i;
            double d;
        };
        quint32 length;  // of a text
        Variant::Type type;
    };
    static_assert(sizeof(Cell) == 16);

    Cell& cell(int row, int column) {
        return cells_[size_t(row / rowsPerBlock_)][size_t(row % rowsPerBlock_) * size_t(columns_) + size_t(column)];
    }
    const Cell& cell(int row, int column) const {
        return cells_[size_t(row / rowsPerBlock_)][size_t(row % rowsPerBlock_) * size_t(columns_) + size_t(column)];
    }
    static void outOfRange(Cell& c);
    void setText(Cell& c, const char* utf8, int length);
    const char* textData(const Cell& c) const;
    void setBytes(Cell& c, QByteArray&& bytes);
    void release();

    int columns_;
    int rowsPerBlock_;
    int rows_ = 0;
    std::vector<Cell*> cells_;
    // Texts: packed in pool blocks; one longer than a block is kept apart
    // (its cell's position is then negative).
    std::vector<char*> textBlocks_;
    size_t textUsed_ = BlockPool::kBlockSize;  // bytes used in the last text block
    std::vector<QByteArray> longTexts_;
    std::vector<QByteArray> bytes_;
};

}  // namespace kl::db
