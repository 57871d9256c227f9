#include "platform/base/AppError.h"
#include "platform/base/Variant.h"

#include <limits>

#include <gtest/gtest.h>

using kl::Variant;

TEST(Variant, DateSerialsMatchTheOriginalCalendar) {
    struct Case {
        QDateTime when;
        double serial;
    };
    const Case cases[] = {
        {QDateTime(QDate(1899, 12, 30), QTime(0, 0), Qt::UTC), 0.0},
        {QDateTime(QDate(1900, 1, 1), QTime(0, 0), Qt::UTC), 2.0},
        {QDateTime(QDate(2009, 12, 31), QTime(12, 0), Qt::UTC), 40178.5},
        {QDateTime(QDate(1899, 12, 29), QTime(6, 0), Qt::UTC), -1.25},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(Variant::serialFromDateTime(c.when), c.serial) << c.when.toString().toStdString();
        EXPECT_EQ(Variant::dateTimeFromSerial(c.serial), c.when) << c.serial;
    }
}

TEST(Variant, NullEmptyAndTypedValuesAreDistinct) {
    EXPECT_TRUE(Variant().isEmpty());
    EXPECT_TRUE(Variant::null().isNull());
    EXPECT_NE(Variant::null(), Variant());
    EXPECT_NE(Variant(0), Variant(""));
    EXPECT_EQ(Variant(true).integerValue(), -1);
    EXPECT_EQ(Variant::fromCurrency(1.23456).currencyScaled(), 12346);  // four decimals kept
    EXPECT_EQ(Variant::fromCurrency(-0.00004).currencyScaled(), 0);
    EXPECT_EQ(Variant(qint64(5000000000LL)).type(), Variant::Type::Double);
}

TEST(Variant, CurrencyBeyondItsRangeOverflows) {
    const double values[] = {1e300, -1e300, 922337203685477.6, std::numeric_limits<double>::quiet_NaN()};
    for (const double v : values) {
        try {
            Variant::fromCurrency(v);
            ADD_FAILURE() << v;
        } catch (const kl::AppError& e) {
            EXPECT_EQ(e.number(), kl::err::Overflow) << v;
        }
    }
    EXPECT_EQ(Variant::fromCurrency(1e14).currencyScaled(), 1000000000000000000LL);
}
