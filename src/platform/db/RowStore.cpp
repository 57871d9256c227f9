#include "platform/db/RowStore.h"

#include "platform/base/AppError.h"
#include "platform/db/DbConstants.h"

#include <sqlite3.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <limits>

namespace kl::db {

namespace {

// 01/01/100 and 31/12/9999, the engine's range of dates.
constexpr double kFirstDateSerial = -657434.0;
constexpr double kLastDateSerial = 2958465.0;
// 2^63 ten-thousandths: the Currency range.
constexpr double kCurrencyScaledLimit = 9223372036854775808.0;

// Whether UTF-8 bytes are all ASCII, a word at a time (the last word
// overlapping the one before).
bool rowTextIsAscii(const char* p, size_t n) {
    constexpr quint64 kHigh = 0x8080808080808080ull;
    quint64 any = 0;
    quint64 w = 0;
    if (n >= 8) {
        for (size_t i = 0; i + 8 < n; i += 8) {
            std::memcpy(&w, p + i, 8);
            any |= w;
        }
        std::memcpy(&w, p + n - 8, 8);
        return ((any | w) & kHigh) == 0;
    }
    if (n >= 4) {
        quint32 head = 0;
        quint32 tail = 0;
        std::memcpy(&head, p, 4);
        std::memcpy(&tail, p + n - 4, 4);
        return ((head | tail) & quint32(kHigh)) == 0;
    }
    for (size_t i = 0; i < n; ++i) any |= quint8(p[i]);
    return (any & 0x80) == 0;
}

// Four UTF-16 units (a little-endian word) narrowed to their low bytes;
// returns the word, whose units are ASCII when no bit above 0x7F is set.
Q_ALWAYS_INLINE quint64 narrowFour(const char16_t* units, char* out) {
    quint64 w = 0;
    std::memcpy(&w, units, sizeof w);
    quint64 packed = (w | (w >> 8)) & 0x0000FFFF0000FFFFull;
    const quint32 bytes = quint32(packed | (packed >> 16));
    std::memcpy(out, &bytes, sizeof bytes);
    return w;
}

// Narrows a text's characters into `out` (room for all of them) and says
// whether they were all ASCII: `out` then holds the text's UTF-8, and is
// of no use otherwise. On a little-endian machine four characters go at a
// time, the last four overlapping those before.
Q_ALWAYS_INLINE bool narrowAscii(const char16_t* units, size_t n, char* out) {
    if constexpr (std::endian::native == std::endian::little) {
        if (n >= 4) {
            constexpr quint64 kBeyondAscii = 0xFF80FF80FF80FF80ull;
            quint64 any = 0;
            for (size_t i = 0; i + 4 < n; i += 4) any |= narrowFour(units + i, out + i);
            any |= narrowFour(units + n - 4, out + n - 4);
            return (any & kBeyondAscii) == 0;
        }
    }
    char16_t any = 0;
    for (size_t i = 0; i < n; ++i) {
        any |= units[i];
        out[i] = char(units[i]);
    }
    return any < 0x80;
}

}  // namespace

RowStore::RowStore(int columns) : RowStore(std::vector<int>(size_t(std::max(columns, 0)), 0)) {}

RowStore::RowStore(const std::vector<int>& fieldTypes)
    : columns_(int(fieldTypes.size())),
      rowsPerBlock_(columns_ > 0 ? int(BlockPool::kBlockSize / (sizeof(Cell) * size_t(columns_))) : 1),
      fieldTypes_(fieldTypes) {
    // row / rowsPerBlock_ as (row * magic) >> shift, exact for every row
    // below 2^31: magic = ceil(2^shift / rowsPerBlock_), shift = 31 +
    // ceil(log2(rowsPerBlock_)).
    int bits = 0;
    while ((quint64(1) << bits) < quint64(rowsPerBlock_)) ++bits;
    blockShift_ = 31 + bits;
    blockMagic_ = ((quint64(1) << blockShift_) + quint64(rowsPerBlock_) - 1) / quint64(rowsPerBlock_);
    reads_.reserve(fieldTypes.size());
    for (const int type : fieldTypes) {
        switch (type) {
        case dbType::Byte: reads_.push_back(Read::Whole8); break;
        case dbType::Integer: reads_.push_back(Read::Whole16); break;
        case dbType::Long: reads_.push_back(Read::Whole32); break;
        case dbType::Double: reads_.push_back(Read::Real); break;
        case dbType::Date: reads_.push_back(Read::Date); break;
        case 0:
        case dbType::Text:
        case dbType::Memo: reads_.push_back(Read::Text); break;
        default: reads_.push_back(Read::AsHeld); break;
        }
    }
}

RowStore::RowStore(RowStore&& o) noexcept
    : columns_(o.columns_),
      rowsPerBlock_(o.rowsPerBlock_),
      blockMagic_(o.blockMagic_),
      blockShift_(o.blockShift_),
      fieldTypes_(std::move(o.fieldTypes_)),
      reads_(std::move(o.reads_)),
      rows_(o.rows_),
      cells_(std::move(o.cells_)),
      textBlocks_(std::move(o.textBlocks_)),
      textUsed_(o.textUsed_),
      longTexts_(std::move(o.longTexts_)),
      bytes_(std::move(o.bytes_)) {
    o.rows_ = 0;
    o.cells_.clear();
    o.textBlocks_.clear();
    o.textUsed_ = BlockPool::kBlockSize;
}

RowStore& RowStore::operator=(RowStore&& o) noexcept {
    if (this != &o) {
        release();
        columns_ = o.columns_;
        rowsPerBlock_ = o.rowsPerBlock_;
        blockMagic_ = o.blockMagic_;
        blockShift_ = o.blockShift_;
        fieldTypes_ = std::move(o.fieldTypes_);
        reads_ = std::move(o.reads_);
        rows_ = o.rows_;
        cells_ = std::move(o.cells_);
        textBlocks_ = std::move(o.textBlocks_);
        textUsed_ = o.textUsed_;
        longTexts_ = std::move(o.longTexts_);
        bytes_ = std::move(o.bytes_);
        o.rows_ = 0;
        o.cells_.clear();
        o.textBlocks_.clear();
        o.textUsed_ = BlockPool::kBlockSize;
    }
    return *this;
}

RowStore::~RowStore() { release(); }

void RowStore::release() {
    for (Cell* b : cells_) BlockPool::give(b);
    for (char* b : textBlocks_) BlockPool::give(b);
    cells_.clear();
    textBlocks_.clear();
    textUsed_ = BlockPool::kBlockSize;
    longTexts_.clear();
    bytes_.clear();
    rows_ = 0;
}

void RowStore::clear() { release(); }

int RowStore::addRow() {
    if (columns_ == 0) return rows_++;
    if (rows_ == int(cells_.size()) * rowsPerBlock_) cells_.push_back(static_cast<Cell*>(BlockPool::take()));
    Cell* row = rowCells(rows_);
    for (int c = 0; c < columns_; ++c) row[c].type = Variant::Type::Null;
    return rows_++;
}

int RowStore::addRow(std::span<const Variant> values) {
    Q_ASSERT(values.size() == size_t(columns_));
    if (columns_ == 0) return rows_++;
    if (rows_ == int(cells_.size()) * rowsPerBlock_) cells_.push_back(static_cast<Cell*>(BlockPool::take()));
    Cell* row = rowCells(rows_);
    for (int c = 0; c < columns_; ++c) {
        row[c].type = Variant::Type::Null;
        put(row[c], values[size_t(c)]);
    }
    return rows_++;
}

int RowStore::addRow(sqlite3_stmt* st, int first) {
    if (columns_ == 0) return rows_++;
    if (rows_ == int(cells_.size()) * rowsPerBlock_) cells_.push_back(static_cast<Cell*>(BlockPool::take()));
    Cell* row = rowCells(rows_);
    // Read once: the calls into SQLite could, for all the compiler knows,
    // change the members.
    const Read* reads = reads_.data();
    const int columns = columns_;
    for (int column = 0; column < columns; ++column) {
        Cell& c = row[column];
        // One look-up of the column, then the value read straight: each
        // sqlite3_column_* call would find the column again. The connection
        // serves one thread, so the unprotected value is safe to read.
        sqlite3_value* value = sqlite3_column_value(st, first + column);
        const int storage = sqlite3_value_type(value);
        if (storage == SQLITE_NULL) {  // Null in a field of any type
            c.type = Variant::Type::Null;
            continue;
        }
        const bool numeric = storage == SQLITE_INTEGER || storage == SQLITE_FLOAT;
        switch (reads[column]) {
        case Read::Whole8:
            if (storage != SQLITE_INTEGER) break;
            c.i = sqlite3_value_int64(value);
            if (quint64(c.i) > 0xFF) break;  // out of the field's range: the general path refuses it
            c.type = Variant::Type::Byte;
            continue;
        case Read::Whole16:
            if (storage != SQLITE_INTEGER) break;
            c.i = sqlite3_value_int64(value);
            if (c.i != qint16(c.i)) break;
            c.type = Variant::Type::Integer;
            continue;
        case Read::Whole32:
            if (storage != SQLITE_INTEGER) break;
            c.i = sqlite3_value_int64(value);
            if (c.i != qint32(c.i)) break;
            c.type = Variant::Type::Long;
            continue;
        case Read::Real:
            if (!numeric) break;
            c.d = sqlite3_value_double(value);
            c.type = Variant::Type::Double;
            continue;
        case Read::Date:
            if (!numeric) break;
            c.d = sqlite3_value_double(value);
            c.type = c.d >= kFirstDateSerial && c.d < kLastDateSerial + 1 ? Variant::Type::Date : Variant::Type::Empty;
            continue;
        case Read::Text:
            if (storage != SQLITE_TEXT) break;
            {
                const char* text = reinterpret_cast<const char*>(sqlite3_value_text(value));
                const size_t length = size_t(sqlite3_value_bytes(value));
                appendText(c, text, length, rowTextIsAscii(text, length));
                continue;
            }
            continue;
        case Read::AsHeld: break;
        }
        c.type = Variant::Type::Null;
        readValue(c, value, fieldTypes_[size_t(column)]);
    }
    return rows_++;
}

// Inlined: it runs for every text of every row read, and the call itself
// cost a third of it.
Q_ALWAYS_INLINE void RowStore::appendText(Cell& c, const char* utf8, size_t length, bool ascii) {
    c.length = quint32(length) | (ascii ? kAsciiText : 0);
    c.type = Variant::Type::String;
    if (length == 0) {
        c.i = 0;
        return;
    }
    if (length > BlockPool::kBlockSize) {
        c.i = -qint64(longTexts_.size()) - 1;
        longTexts_.emplace_back(utf8, qsizetype(length));
        return;
    }
    if (textUsed_ + length > BlockPool::kBlockSize) {
        textBlocks_.push_back(static_cast<char*>(BlockPool::take()));
        textUsed_ = 0;
    }
    c.i = qint64((textBlocks_.size() - 1) * BlockPool::kBlockSize + textUsed_);
    std::memcpy(textBlocks_.back() + textUsed_, utf8, length);
    textUsed_ += length;
}

// Inlined for the same reason, once per text written.
Q_ALWAYS_INLINE void RowStore::setText(Cell& c, const char* utf8, int length, bool ascii) {
    const size_t n = size_t(length);
    // A text written again reuses its place when the new one fits in it.
    const bool reuse = n > 0 && c.type == Variant::Type::String && textLength(c) >= n;
    if (!reuse) return appendText(c, utf8, n, ascii);
    c.length = quint32(n) | (ascii ? kAsciiText : 0);
    if (c.i < 0) {
        longTexts_[size_t(-c.i - 1)] = QByteArray(utf8, length);
    } else {
        std::memcpy(textBlocks_[size_t(c.i) / BlockPool::kBlockSize] + size_t(c.i) % BlockPool::kBlockSize, utf8, n);
    }
}

const char* RowStore::textData(const Cell& c) const {
    if (textLength(c) == 0) return "";
    if (c.i < 0) return longTexts_[size_t(-c.i - 1)].constData();
    return textBlocks_[size_t(c.i) / BlockPool::kBlockSize] + size_t(c.i) % BlockPool::kBlockSize;
}

void RowStore::setBytes(Cell& c, QByteArray&& bytes) {
    if (c.type == Variant::Type::Binary) {
        bytes_[size_t(c.i)] = std::move(bytes);
        return;
    }
    c.i = qint64(bytes_.size());
    c.type = Variant::Type::Binary;
    bytes_.push_back(std::move(bytes));
}

void RowStore::setHeld(Cell& c, const Variant& v) {
    if (v.type() != Variant::Type::String) return setBytes(c, QByteArray(v.bytesValue()));
    const QString& text = v.stringValue();
    const size_t n = size_t(text.size());
    if (n == 0) return appendText(c, "", 0, true);
    // An ASCII text (most of what a row holds) is its own UTF-8: it is
    // narrowed straight into the place it takes, as setText would choose
    // it, without a converted copy. Any other text is written over that
    // place again below (or given another).
    const bool reuse = c.type == Variant::Type::String && textLength(c) >= n;
    if (reuse && c.i >= 0) {
        char* place = textBlocks_[size_t(c.i) / BlockPool::kBlockSize] + size_t(c.i) % BlockPool::kBlockSize;
        if (narrowAscii(reinterpret_cast<const char16_t*>(text.constData()), n, place)) {
            c.length = quint32(n) | kAsciiText;
            return;
        }
    } else if (!reuse && n <= BlockPool::kBlockSize) {
        if (textUsed_ + n > BlockPool::kBlockSize) {
            textBlocks_.push_back(static_cast<char*>(BlockPool::take()));
            textUsed_ = 0;
        }
        if (narrowAscii(reinterpret_cast<const char16_t*>(text.constData()), n, textBlocks_.back() + textUsed_)) {
            c.length = quint32(n) | kAsciiText;
            c.type = Variant::Type::String;
            c.i = qint64((textBlocks_.size() - 1) * BlockPool::kBlockSize + textUsed_);
            textUsed_ += n;
            return;
        }
    }
    const QByteArray utf8 = text.toUtf8();
    setText(c, utf8.constData(), int(utf8.size()), rowTextIsAscii(utf8.constData(), size_t(utf8.size())));
}

// A value the file holds beyond its field type's range (a Currency past
// 922337203685477.5807, a date after 31/12/9999): the cell remembers it, and
// reading it raises 6, as the engine cannot give such a value.
void RowStore::outOfRange(Cell& c) { c.type = Variant::Type::Empty; }

void RowStore::setFromStatement(int row, int column, sqlite3_stmt* st, int index) {
    readValue(cell(row, column), sqlite3_column_value(st, index), fieldTypes_[size_t(column)]);
}

void RowStore::readValue(Cell& c, sqlite3_value* value, int fieldType) {
    const int storage = sqlite3_value_type(value);
    if (storage == SQLITE_NULL) {
        c.type = Variant::Type::Null;
        return;
    }
    const bool integral = storage == SQLITE_INTEGER;
    const bool numeric = integral || storage == SQLITE_FLOAT;
    const auto whole = [&](Variant::Type t, qint64 value) {
        c.i = value;
        c.type = t;
    };
    // A whole number outside its field's range (written by another program)
    // reads as an overflow, never cut down to the field's size.
    const auto wholeIn = [&](Variant::Type t, qint64 low, qint64 high) {
        const qint64 n = sqlite3_value_int64(value);
        if (n < low || n > high) return outOfRange(c);
        whole(t, n);
    };
    const auto real = [&](Variant::Type t, double value) {
        c.d = value;
        c.type = t;
    };
    switch (fieldType) {
    case dbType::Boolean:
        if (numeric) return whole(Variant::Type::Boolean, sqlite3_value_double(value) != 0.0 ? -1 : 0);
        break;
    case dbType::Byte:
        if (integral) return wholeIn(Variant::Type::Byte, 0, 0xFF);
        break;
    case dbType::Integer:
        if (integral)
            return wholeIn(Variant::Type::Integer, std::numeric_limits<qint16>::min(),
                           std::numeric_limits<qint16>::max());
        break;
    case dbType::Long:
        if (integral)
            return wholeIn(Variant::Type::Long, std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max());
        break;
    case dbType::Single:
        if (numeric) return real(Variant::Type::Single, float(sqlite3_value_double(value)));
        break;
    case dbType::Double:
        if (numeric) return real(Variant::Type::Double, sqlite3_value_double(value));
        break;
    case dbType::Date:
        if (numeric) {
            const double serial = sqlite3_value_double(value);
            if (!(serial >= kFirstDateSerial && serial < kLastDateSerial + 1)) return outOfRange(c);
            return real(Variant::Type::Date, serial);
        }
        break;
    case dbType::Currency:
        if (numeric) {
            const double scaled = std::nearbyint(sqlite3_value_double(value) * 10000.0);
            if (!(std::fabs(scaled) < kCurrencyScaledLimit)) return outOfRange(c);
            return whole(Variant::Type::Currency, qint64(scaled));
        }
        break;
    default: break;
    }
    switch (storage) {
    case SQLITE_INTEGER: {
        const qint64 n = sqlite3_value_int64(value);
        if (n >= std::numeric_limits<qint32>::min() && n <= std::numeric_limits<qint32>::max()) {
            return whole(Variant::Type::Long, n);
        }
        return real(Variant::Type::Double, double(n));
    }
    case SQLITE_FLOAT: return real(Variant::Type::Double, sqlite3_value_double(value));
    case SQLITE_BLOB: {
        const char* p = static_cast<const char*>(sqlite3_value_blob(value));
        return setBytes(c, QByteArray(p, sqlite3_value_bytes(value)));
    }
    default: {
        const char* p = reinterpret_cast<const char*>(sqlite3_value_text(value));
        const int length = sqlite3_value_bytes(value);
        return setText(c, p, length, rowTextIsAscii(p, size_t(length)));
    }
    }
}

void RowStore::requireInRange(int row) const {
    if (columns_ == 0) return;
    const Cell* cells = &cell(row, 0);
    for (int c = 0; c < columns_; ++c) {
        if (cells[c].type == Variant::Type::Empty) raiseError(err::Overflow);
    }
}

Variant RowStore::valueOf(const Cell& c) const {
    switch (c.type) {
    case Variant::Type::Empty: raiseError(err::Overflow);
    case Variant::Type::Date: return Variant::fromDateSerial(c.d);
    case Variant::Type::String: {
        const char* text = textData(c);
        const qsizetype length = qsizetype(textLength(c));
        return Variant(c.length & kAsciiText ? QString::fromLatin1(text, length) : QString::fromUtf8(text, length));
    }
    case Variant::Type::Binary: return Variant(bytes_[size_t(c.i)]);
    default: return Variant::null();
    }
}

}  // namespace kl::db
