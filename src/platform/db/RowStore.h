#pragma once

#include "platform/base/Variant.h"
#include "platform/db/BlockPool.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>
#include <span>
#include <vector>

struct sqlite3_stmt;
struct sqlite3_value;

namespace kl::db {

// The values of a recordset's rows, kept compactly in pool blocks: one
// small cell per value, the texts' UTF-8 bytes beside them (a text becomes a
// QString only when it is read). A value comes back as the Variant it was
// stored as. Rows are numbered as they are added; a row's values can be
// written again.
//
// Values read from a statement are kept as values of their column's field
// type (0: as SQLite holds them). SQLite keeps each value in the class it
// was written in, whatever the column's type: a value of another class than
// its field's (a text in a Long field) is kept as SQLite holds it.
class RowStore {
public:
    // Columns of no field type: values are kept as they are set.
    explicit RowStore(int columns = 0);
    // One column per field type.
    explicit RowStore(const std::vector<int>& fieldTypes);
    RowStore(RowStore&& other) noexcept;
    RowStore& operator=(RowStore&& other) noexcept;
    RowStore(const RowStore&) = delete;
    RowStore& operator=(const RowStore&) = delete;
    ~RowStore();

    int columns() const { return columns_; }
    int rows() const { return rows_; }

    // A new row of Null values; returns its number.
    int addRow();
    // A new row holding the statement's current row, column c of the store
    // from the statement's column `first` + c; returns its number.
    int addRow(sqlite3_stmt* st, int first);
    // A new row holding `values`, one per column; returns its number.
    int addRow(std::span<const Variant> values);
    // Numbers, dates and Null are written in place; texts and bytes apart.
    Q_ALWAYS_INLINE void set(int row, int column, const Variant& v) { put(cell(row, column), v); }
    // Column `index` of the statement's current row, without going through
    // a Variant.
    void setFromStatement(int row, int column, sqlite3_stmt* st, int index);
    // 6 (overflow) for a value that was outside its field type's range.
    Q_ALWAYS_INLINE Variant get(int row, int column) const {
        const Cell& c = cell(row, column);
        switch (c.type) {
        case Variant::Type::Null: return Variant::null();
        case Variant::Type::Boolean: return Variant(c.i != 0);
        case Variant::Type::Byte: return Variant::fromByte(quint8(c.i));
        case Variant::Type::Integer: return Variant::fromInteger(qint16(c.i));
        case Variant::Type::Long: return Variant::fromLong(qint32(c.i));
        case Variant::Type::Single: return Variant::fromSingle(float(c.d));
        case Variant::Type::Double: return Variant::fromDouble(c.d);
        case Variant::Type::Currency: return Variant::fromCurrencyScaled(c.i);
        default: return valueOf(c);
        }
    }
    // The bytes of a text whose characters are all ASCII (they are then
    // its UTF-8 and its Latin-1 alike); none for any other value. The bytes
    // stay valid until the row store changes.
    Q_ALWAYS_INLINE std::optional<QByteArrayView> asciiText(int row, int column) const {
        const Cell& c = cell(row, column);
        if (c.type != Variant::Type::String || !(c.length & kAsciiText)) return std::nullopt;
        return QByteArrayView(textData(c), qsizetype(textLength(c)));
    }
    // 6 (overflow) when a value of the row is outside its field type's range.
    void requireInRange(int row) const;
    void clear();

private:
    struct Cell {
        union {
            qint64 i;
            double d;
        };
        quint32 length;  // of a text, with kAsciiText
        Variant::Type type;
    };
    static_assert(sizeof(Cell) == 16);
    // Set in a text's length when its bytes are all ASCII: it becomes a
    // QString without UTF-8 decoding.
    static constexpr quint32 kAsciiText = 0x80000000u;
    static quint32 textLength(const Cell& c) { return c.length & ~kAsciiText; }

    // How a column's values are read, decided once from its field type: the
    // class SQLite holds them in for the field's type, and what they become.
    // A value of another class takes the general way (readValue).
    enum class Read : quint8 { AsHeld, Whole8, Whole16, Whole32, Real, Date, Text };

    // The first cell of a row. Rows sit rowsPerBlock_ to a block; the block
    // is found by a multiplication (row < 2^31), as a division per value
    // would cost more than the rest of the look-up.
    Q_ALWAYS_INLINE Cell* rowCells(int row) const {
        const quint64 block = (quint64(quint32(row)) * blockMagic_) >> blockShift_;
        const quint64 inBlock = quint64(quint32(row)) - block * quint64(rowsPerBlock_);
        return cells_[size_t(block)] + size_t(inBlock) * size_t(columns_);
    }
    Cell& cell(int row, int column) { return rowCells(row)[column]; }
    Q_ALWAYS_INLINE const Cell& cell(int row, int column) const { return rowCells(row)[column]; }
    Q_ALWAYS_INLINE void put(Cell& c, const Variant& v) {
        switch (v.type()) {
        case Variant::Type::String:
        case Variant::Type::Binary: return setHeld(c, v);
        case Variant::Type::Single:
        case Variant::Type::Double:
        case Variant::Type::Date: c.d = v.doubleValue(); break;
        case Variant::Type::Currency: c.i = v.currencyScaled(); break;
        default: c.i = v.integerValue(); break;
        }
        c.type = v.type() == Variant::Type::Empty ? Variant::Type::Null : v.type();
    }
    void readValue(Cell& c, sqlite3_value* value, int fieldType);
    // A text or bytes.
    void setHeld(Cell& c, const Variant& v);
    // A date, a text, bytes, or a value out of its type's range.
    Variant valueOf(const Cell& c) const;
    static void outOfRange(Cell& c);
    // `ascii`: whether the bytes are all ASCII.
    void setText(Cell& c, const char* utf8, int length, bool ascii);
    // A text in a cell that holds none yet.
    void appendText(Cell& c, const char* utf8, size_t length, bool ascii);
    const char* textData(const Cell& c) const;
    void setBytes(Cell& c, QByteArray&& bytes);
    void release();

    int columns_;
    int rowsPerBlock_;
    quint64 blockMagic_ = 1;
    int blockShift_ = 0;
    std::vector<int> fieldTypes_;
    std::vector<Read> reads_;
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
