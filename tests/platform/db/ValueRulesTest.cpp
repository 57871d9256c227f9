#include "platform/db/ValueRules.h"

#include "platform/base/AppError.h"
#include "platform/db/DbConstants.h"

#include <QDate>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

using kl::Variant;
namespace dbType = kl::dbType;

namespace {

int errorOf(const Variant& value, int type) {
    try {
        kl::db::convertForField(value, type);
    } catch (const kl::AppError& e) {
        return e.number();
    }
    return 0;
}

}  // namespace

TEST(ValueRules, AssignedValuesBecomeTheFieldsTypeByFixedRules) {
    struct Case {
        Variant in;
        int type;
        Variant out;
    };
    const Case cases[] = {
        {Variant("1234.5"), dbType::Double, Variant(1234.5)},
        {Variant("1234,5"), dbType::Double, Variant(1234.5)},
        {Variant(" -3 "), dbType::Long, Variant::fromLong(-3)},
        {Variant(2.5), dbType::Integer, Variant::fromInteger(2)},
        {Variant(3.5), dbType::Byte, Variant::fromByte(4)},
        {Variant("12.5"), dbType::Long, Variant::fromLong(12)},
        {Variant(1.23456), dbType::Currency, Variant::fromCurrency(1.2346)},
        {Variant("31/12/2009"), dbType::Date, Variant(QDate(2009, 12, 31))},
        {Variant("1/2/09"), dbType::Date, Variant(QDate(2009, 2, 1))},
        {Variant("2009-12-31 13:30"), dbType::Date, Variant(QDateTime(QDate(2009, 12, 31), QTime(13, 30), Qt::UTC))},
        {Variant(40178.0), dbType::Date, Variant(QDate(2009, 12, 31))},
        {Variant("Vero"), dbType::Boolean, Variant(true)},
        {Variant(0), dbType::Boolean, Variant(false)},
        {Variant(12), dbType::Boolean, Variant(true)},
        {Variant(12.5), dbType::Text, Variant("12.5")},
        {Variant(QDate(2009, 12, 31)), dbType::Text, Variant("31/12/2009")},
        {Variant(true), dbType::Long, Variant::fromLong(-1)},
        // Doubles into whole fields at the edges of their ranges.
        {Variant(-0.5), dbType::Byte, Variant::fromByte(0)},
        {Variant(254.5), dbType::Byte, Variant::fromByte(254)},
        {Variant(-32768.5), dbType::Integer, Variant::fromInteger(-32768)},
        {Variant(32766.5), dbType::Integer, Variant::fromInteger(32766)},
        {Variant(-2147483648.5), dbType::Long, Variant::fromLong(-2147483647 - 1)},
        {Variant(2147483647.4), dbType::Long, Variant::fromLong(2147483647)},
        {Variant(), dbType::Long, Variant::null()},
        {Variant::null(), dbType::Text, Variant::null()},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(kl::db::convertForField(c.in, c.type), c.out) << c.in.debugString().toStdString() << " -> " << c.type;
    }
}

TEST(ValueRules, ConversionFailuresAreOverflowOrTypeMismatch) {
    struct Case {
        Variant in;
        int type;
        int error;
    };
    const Case cases[] = {
        {Variant(256), dbType::Byte, 6},
        {Variant(255.5), dbType::Byte, 6},
        {Variant(-1), dbType::Byte, 6},
        {Variant(32768), dbType::Integer, 6},
        {Variant(3e9), dbType::Long, 6},
        {Variant(-0.6), dbType::Byte, 6},
        {Variant(32767.5), dbType::Integer, 6},
        {Variant(-32769.0), dbType::Integer, 6},
        {Variant(2147483647.5), dbType::Long, 6},
        {Variant(-2147483649.0), dbType::Long, 6},
        {Variant(std::numeric_limits<double>::quiet_NaN()), dbType::Long, 6},
        {Variant(-std::numeric_limits<double>::infinity()), dbType::Byte, 6},
        {Variant("abc"), dbType::Long, 13},
        {Variant(""), dbType::Double, 13},
        {Variant("1.234,5"), dbType::Double, 13},
        {Variant("31/02/2009"), dbType::Date, 13},
        {Variant("forse"), dbType::Boolean, 13},
        {Variant(1e7), dbType::Date, 6},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(errorOf(c.in, c.type), c.error) << c.in.debugString().toStdString() << " -> " << c.type;
    }
}

TEST(ValueRules, NumberTextsReadAsThePatternSays) {
    // The rule as a pattern: [+-] (digits [. or , digits] | . or , digits)
    // [e [+-] digits], around blanks.
    const auto byPattern = [](const QString& text) -> std::optional<double> {
        static const QRegularExpression re(QStringLiteral("^[+-]?(\\d+([.,]\\d*)?|[.,]\\d+)([eE][+-]?\\d+)?$"));
        QString t = text.trimmed();
        if (!re.match(t).hasMatch()) return std::nullopt;
        bool ok = false;
        const double d = t.replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
        return ok ? std::optional<double>(d) : std::nullopt;
    };
    const char* const texts[] = {"",
                                 " ",
                                 "+",
                                 "-",
                                 ".",
                                 ",",
                                 "5.",
                                 ".5",
                                 ",5",
                                 "1e5",
                                 "1E-3",
                                 "1e",
                                 "1e+",
                                 "+12",
                                 "-0",
                                 "007",
                                 " 42 ",
                                 "12a",
                                 "1.2.3",
                                 "1,5e2",
                                 "1_000",
                                 "0x10",
                                 "- 1",
                                 "1 000",
                                 "123456789012345",
                                 "1234567890123456",
                                 "99999999999999999999",
                                 "-123456789012345",
                                 "١٢"};
    for (const char* text : texts) {
        const QString t = QString::fromUtf8(text);
        const auto expected = byPattern(t);
        const auto read = kl::db::parseNumberText(t);
        ASSERT_EQ(read.has_value(), expected.has_value()) << text;
        if (read) {
            EXPECT_EQ(*read, *expected) << text;
            EXPECT_EQ(std::signbit(*read), std::signbit(*expected)) << text;
        }
    }
}

// A value said to need no conversion is exactly what the conversion gives;
// the shortcut must miss no rounding, range check or change of type.
TEST(ValueRules, AValueHeldAsItsFieldsTypeIsWhatTheConversionGives) {
    const Variant values[] = {
        Variant(),
        Variant::null(),
        Variant(true),
        Variant(false),
        Variant::fromByte(255),
        Variant::fromInteger(-32768),
        Variant::fromLong(-2147483647 - 1),
        Variant::fromSingle(3.25f),
        Variant::fromSingle(std::numeric_limits<float>::max()),
        Variant(1234.5),
        Variant(-0.0),
        Variant(1e300),
        // Past 2^53 units a currency changes when read back through a double.
        Variant::fromCurrencyScaled((qint64(1) << 53) + 1),
        Variant::fromCurrencyScaled(std::numeric_limits<qint64>::max()),
        Variant::fromCurrency(12.3456),
        Variant::fromDateSerial(40000.5),
        // Dates a variable holds but a field does not.
        Variant::fromDateSerial(2958465.9999999),
        Variant::fromDateSerial(-657434.5),
        Variant(QStringLiteral("")),
        Variant(QStringLiteral("12")),
        Variant(QStringLiteral("31/12/2009")),
        Variant(QByteArray("\x01\x02", 2)),
    };
    const int types[] = {dbType::Boolean,    dbType::Byte,   dbType::Integer, dbType::Long,   dbType::Currency,
                         dbType::Single,     dbType::Double, dbType::Date,    dbType::Binary, dbType::Text,
                         dbType::LongBinary, dbType::Memo,   dbType::Guid};
    int held = 0;
    for (const Variant& v : values) {
        for (const int type : types) {
            if (!kl::db::holdsFieldType(v, type)) continue;
            ++held;
            EXPECT_EQ(errorOf(v, type), 0) << v.debugString().toStdString() << " type " << type;
            if (errorOf(v, type) == 0) {
                const Variant converted = kl::db::convertForField(v, type);
                EXPECT_EQ(converted, v) << v.debugString().toStdString() << " type " << type << " became "
                                        << converted.debugString().toStdString();
                if (v.type() == Variant::Type::Double || v.type() == Variant::Type::Single) {
                    EXPECT_EQ(std::signbit(converted.doubleValue()), std::signbit(v.doubleValue()));
                }
            }
        }
    }
    // Each type of value reaches its own field as it is.
    EXPECT_TRUE(kl::db::holdsFieldType(Variant(1234.5), dbType::Double));
    EXPECT_TRUE(kl::db::holdsFieldType(Variant::fromLong(7), dbType::Long));
    EXPECT_TRUE(kl::db::holdsFieldType(Variant(QStringLiteral("x")), dbType::Memo));
    EXPECT_TRUE(kl::db::holdsFieldType(Variant::null(), dbType::Date));
    EXPECT_FALSE(kl::db::holdsFieldType(Variant::null(), dbType::Boolean));
    EXPECT_FALSE(kl::db::holdsFieldType(Variant(), dbType::Text));
    EXPECT_GE(held, 20);
}
