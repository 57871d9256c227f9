#include "platform/db/RowStore.h"

#include "platform/db/DbConstants.h"

#include <sqlite3.h>

#include <cmath>
#include <cstring>
#include <limits>

namespace kl::db {

int RowStore::addRow() {
    if (columns_ == 0) return rows_++;
    cells_.resize(cells_.size() + size_t(columns_));
    return rows() - 1;
}

void RowStore::clear() {
    cells_.clear();
    texts_.clear();
    bytes_.clear();
    rows_ = 0;
}

void RowStore::setText(Cell& c, const char* utf8, int length) {
    // A text written again reuses its bytes when it fits in them.
    if (c.type != Variant::Type::String || c.text.length < quint32(length)) {
        c.text.offset = quint32(texts_.size());
        texts_.resize(texts_.size() + size_t(length));
    }
    c.text.length = quint32(length);
    c.type = Variant::Type::String;
    if (length > 0) std::memcpy(texts_.data() + c.text.offset, utf8, size_t(length));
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

void RowStore::set(int row, int column, const Variant& v) {
    Cell& c = cell(row, column);
    switch (v.type()) {
    case Variant::Type::String: {
        const QByteArray utf8 = v.stringValue().toUtf8();
        setText(c, utf8.constData(), int(utf8.size()));
        return;
    }
    case Variant::Type::Binary: setBytes(c, QByteArray(v.bytesValue())); return;
    case Variant::Type::Single:
    case Variant::Type::Double:
    case Variant::Type::Date: c.d = v.doubleValue(); break;
    case Variant::Type::Currency: c.i = v.currencyScaled(); break;
    default: c.i = v.integerValue(); break;
    }
    c.type = v.type() == Variant::Type::Empty ? Variant::Type::Null : v.type();
}

void RowStore::setFromStatement(int row, int column, sqlite3_stmt* st, int index, int fieldType) {
    Cell& c = cell(row, column);
    const int storage = sqlite3_column_type(st, index);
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
    const auto real = [&](Variant::Type t, double value) {
        c.d = value;
        c.type = t;
    };
    switch (fieldType) {
    case dbType::Boolean:
        if (numeric) return whole(Variant::Type::Boolean, sqlite3_column_double(st, index) != 0.0 ? -1 : 0);
        break;
    case dbType::Byte:
        if (integral) return whole(Variant::Type::Byte, quint8(sqlite3_column_int64(st, index)));
        break;
    case dbType::Integer:
        if (integral) return whole(Variant::Type::Integer, qint16(sqlite3_column_int64(st, index)));
        break;
    case dbType::Long:
        if (integral) return whole(Variant::Type::Long, qint32(sqlite3_column_int64(st, index)));
        break;
    case dbType::Single:
        if (numeric) return real(Variant::Type::Single, float(sqlite3_column_double(st, index)));
        break;
    case dbType::Double:
        if (numeric) return real(Variant::Type::Double, sqlite3_column_double(st, index));
        break;
    case dbType::Date:
        if (numeric) return real(Variant::Type::Date, sqlite3_column_double(st, index));
        break;
    case dbType::Currency:
        if (numeric) {
            return whole(Variant::Type::Currency, qint64(std::nearbyint(sqlite3_column_double(st, index) * 10000.0)));
        }
        break;
    default:
        break;
    }
    switch (storage) {
    case SQLITE_INTEGER: {
        const qint64 n = sqlite3_column_int64(st, index);
        if (n >= std::numeric_limits<qint32>::min() && n <= std::numeric_limits<qint32>::max()) {
            return whole(Variant::Type::Long, n);
        }
        return real(Variant::Type::Double, double(n));
    }
    case SQLITE_FLOAT: return real(Variant::Type::Double, sqlite3_column_double(st, index));
    case SQLITE_BLOB: {
        const char* p = static_cast<const char*>(sqlite3_column_blob(st, index));
        return setBytes(c, QByteArray(p, sqlite3_column_bytes(st, index)));
    }
    default: {
        const char* p = reinterpret_cast<const char*>(sqlite3_column_text(st, index));
        return setText(c, p, sqlite3_column_bytes(st, index));
    }
    }
}

Variant RowStore::get(int row, int column) const {
    const Cell& c = cell(row, column);
    switch (c.type) {
    case Variant::Type::Boolean: return Variant(c.i != 0);
    case Variant::Type::Byte: return Variant::fromByte(quint8(c.i));
    case Variant::Type::Integer: return Variant::fromInteger(qint16(c.i));
    case Variant::Type::Long: return Variant::fromLong(qint32(c.i));
    case Variant::Type::Single: return Variant::fromSingle(float(c.d));
    case Variant::Type::Double: return Variant::fromDouble(c.d);
    case Variant::Type::Currency: return Variant::fromCurrencyScaled(c.i);
    case Variant::Type::Date: return Variant::fromDateSerial(c.d);
    case Variant::Type::String: return Variant(QString::fromUtf8(texts_.data() + c.text.offset, c.text.length));
    case Variant::Type::Binary: return Variant(bytes_[size_t(c.i)]);
    default: return Variant::null();
    }
}

}  // namespace kl::db
