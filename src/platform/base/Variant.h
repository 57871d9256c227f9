#pragma once

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QtGlobal>

#include <utility>

namespace kl {

// A value as the original program's variables and database fields hold it:
// Empty (never assigned), Null (no value), or a typed value. Conversions with
// the program's rules (CStr, CDbl, Format...) live in VbConvert.h/VbFormat.h;
// this class only stores and reports what it holds.
//
// Dates are kept as the original did: a serial number of days since
// 30/12/1899, the fraction being the time of day. A Date holds only the
// original's calendar, 01/01/100 to 31/12/9999: building one from a serial or
// a date beyond it, or turning such a serial into a QDateTime, raises 6
// (overflow).
class Variant {
public:
    enum class Type {
        Empty,
        Null,
        Boolean,  // True is -1, False 0 when used as a number
        Byte,     // 0..255
        Integer,  // 16-bit
        Long,     // 32-bit
        Single,
        Double,
        Currency,  // fixed point, four decimals
        Date,
        String,
        Binary
    };

    Variant() = default;  // Empty
    Variant(bool v) : type_(Type::Boolean), i_(v ? -1 : 0) {}
    Variant(int v) : type_(Type::Long), i_(v) {}  // Long
    Variant(qint64 v);                            // Long when it fits, else Double
    Variant(double v) : type_(Type::Double), d_(v) {}
    Variant(const QString& v) : type_(Type::String), s_(v) {}
    // A text made for the value (a field read, a conversion) moves in.
    Variant(QString&& v) noexcept : type_(Type::String), s_(std::move(v)) {}
    Variant(const char* v);
    Variant(const QByteArray& v) : type_(Type::Binary), b_(v) {}
    Variant(QByteArray&& v) noexcept : type_(Type::Binary), b_(std::move(v)) {}
    Variant(const QDate& d);
    Variant(const QDateTime& dt);

    static Variant null() { return Variant(Type::Null, qint64(0)); }
    static Variant fromByte(quint8 v) { return Variant(Type::Byte, qint64(v)); }
    static Variant fromInteger(qint16 v) { return Variant(Type::Integer, qint64(v)); }
    static Variant fromLong(qint32 v) { return Variant(Type::Long, qint64(v)); }
    static Variant fromSingle(float v) { return Variant(Type::Single, double(v)); }
    static Variant fromDouble(double v) { return Variant(v); }
    // Currency from a double, rounded half to even to four decimals; 6
    // (overflow) beyond the 64-bit range of its scaled value.
    static Variant fromCurrency(double v);
    // Currency from its scaled value (units of 1/10000).
    static Variant fromCurrencyScaled(qint64 scaled) { return Variant(Type::Currency, scaled); }
    static Variant fromDateSerial(double serial);

    Type type() const { return type_; }
    bool isEmpty() const { return type_ == Type::Empty; }
    bool isNull() const { return type_ == Type::Null; }
    bool isString() const { return type_ == Type::String; }
    bool isDate() const { return type_ == Type::Date; }
    // Boolean, Byte, Integer, Long, Single, Double, Currency.
    bool isNumber() const;

    // Raw reads, valid for the types named; they do not convert.
    bool boolValue() const { return i_ != 0; }           // Boolean
    qint64 integerValue() const { return i_; }           // Byte, Integer, Long, Boolean(-1/0)
    double doubleValue() const { return d_; }            // Single, Double, Date serial
    qint64 currencyScaled() const { return i_; }         // Currency
    const QString& stringValue() const { return s_; }    // String
    const QByteArray& bytesValue() const { return b_; }  // Binary

    // The numeric value of a number, Boolean (-1/0), Currency or Date;
    // 0 for any other type.
    double numberValue() const {
        switch (type_) {
        case Type::Boolean:
        case Type::Byte:
        case Type::Integer:
        case Type::Long: return static_cast<double>(i_);
        case Type::Currency: return static_cast<double>(i_) / 10000.0;
        case Type::Single:
        case Type::Double:
        case Type::Date: return d_;
        default: return 0.0;
        }
    }

    // For a Date: the serial and the calendar value.
    double dateSerial() const { return d_; }
    QDateTime toDateTime() const;

    // Same type and same value (Null equals Null): for tests and caches,
    // not the program's comparison rules.
    bool operator==(const Variant& o) const;
    bool operator!=(const Variant& o) const { return !(*this == o); }

    // Name of the type as VB's TypeName reports it ("Null", "String"...).
    QString typeName() const;
    // A readable form for test failure messages.
    QString debugString() const;

    static double serialFromDateTime(const QDateTime& dt);
    static double serialFromDate(const QDate& d);
    static QDateTime dateTimeFromSerial(double serial);

private:
    Variant(Type t, qint64 i) : type_(t), i_(i) {}
    Variant(Type t, double d) : type_(t), d_(d) {}

    Type type_ = Type::Empty;
    qint64 i_ = 0;
    double d_ = 0.0;
    QString s_;
    QByteArray b_;
};

}  // namespace kl
