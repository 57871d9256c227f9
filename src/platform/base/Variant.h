#pragma once

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QtGlobal>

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
    Variant(bool v);
    Variant(int v);     // Long
    Variant(qint64 v);  // Long when it fits, else Double
    Variant(double v);  // Double
    Variant(const QString& v);
    Variant(const char* v);
    Variant(const QByteArray& v);
    Variant(const QDate& d);
    Variant(const QDateTime& dt);

    static Variant null();
    static Variant fromByte(quint8 v);
    static Variant fromInteger(qint16 v);
    static Variant fromLong(qint32 v);
    static Variant fromSingle(float v);
    static Variant fromDouble(double v);
    // Currency from a double, rounded half to even to four decimals; 6
    // (overflow) beyond the 64-bit range of its scaled value.
    static Variant fromCurrency(double v);
    // Currency from its scaled value (units of 1/10000).
    static Variant fromCurrencyScaled(qint64 scaled);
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
    double numberValue() const;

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
    Type type_ = Type::Empty;
    qint64 i_ = 0;
    double d_ = 0.0;
    QString s_;
    QByteArray b_;
};

}  // namespace kl
