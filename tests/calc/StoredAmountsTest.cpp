#include "calc/StoredAmounts.h"

#include "core/TextProcedures.h"
#include "platform/base/VbFormat.h"

#include <QLocale>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

namespace {

TEST(StoredAmountsTest, AnExactHalfCentGoesToTheEvenDigit) {
    struct Caso {
        double euro;
        double atteso;
    };
    const Caso casi[] = {
        {1.125, 1.12},     {1.375, 1.38},        {1.625, 1.62}, {-1.125, -1.12},
        {150.007, 150.01}, {1234.5678, 1234.57}, {2.675, 2.68},  // scaled by 100 it is exactly 267.5 in binary: a half,
                                                                 // to the even 268
    };
    for (const Caso& c : casi) EXPECT_DOUBLE_EQ(arrotondaImporto(c.euro), c.atteso) << c.euro;
}

TEST(StoredAmountsTest, TheFormatsCentTakesADecimalHalfAwayFromZero) {
    struct Caso {
        double euro;
        double atteso;
    };
    const Caso casi[] = {{1.005, 1.01},  {2.675, 2.68},   {0.125, 0.13},   {1.125, 1.13},
                         {15.495, 15.5}, {-0.125, -0.13}, {-1.005, -1.01}, {1234567.894, 1234567.89}};
    for (const Caso& c : casi) EXPECT_DOUBLE_EQ(centesimiFormato(c.euro), c.atteso) << c.euro;
}

TEST(StoredAmountsTest, SqlTextKeepsFifteenDigitsWithAPointWhateverTheLocale) {
    const QLocale prima;
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    EXPECT_EQ(importoSql(1234.5678), "1234.5678");
    EXPECT_EQ(importoSql(0.1 + 0.2), "0.3");
    EXPECT_EQ(importoSql(1000.005), "1000.005");
    EXPECT_EQ(importoSql(-42), "-42");
    QLocale::setDefault(prima);
}

TEST(StoredAmountsTest, TheCentTextIsTheFormatsTextWithAPoint) {
    // The text the program's Format gives, its comma made a point.
    const auto formato = [](double euro) {
        return VirgolaInPunto(kl::Format(kl::Variant(euro), QStringLiteral("########0.00")));
    };
    const double casi[] = {0.0,
                           -0.0,
                           0.005,
                           -0.005,
                           0.004999,
                           -0.004999,
                           0.015,
                           1.005,
                           -1.005,
                           2.675,
                           999.995,
                           -999.995,
                           0.125,
                           -0.125,
                           1e-9,
                           -1e-9,
                           0.1 + 0.2,
                           336477.41,
                           150575.25,
                           1505.7525,
                           12345678.905,
                           -12345678.905,
                           999999999.999,
                           1e15 + 0.5,
                           123456789012345678.0,
                           -4.5e20,
                           std::numeric_limits<double>::quiet_NaN(),
                           std::numeric_limits<double>::infinity()};
    for (const double euro : casi) EXPECT_EQ(centesimiSql(euro), formato(euro)) << euro;
    // Amounts of every size, with halves of a cent among them.
    std::mt19937_64 caso(162);
    std::uniform_real_distribution<double> mantissa(-1.0, 1.0);
    std::uniform_int_distribution<int> scala(-4, 12);
    for (int i = 0; i < 20000; ++i) {
        double euro = mantissa(caso) * std::pow(10.0, scala(caso));
        if (i % 3 == 0) euro = std::round(euro * 1000.0) / 1000.0;  // a third digit: 5 half the time it matters
        ASSERT_EQ(centesimiSql(euro), formato(euro)) << euro;
        ASSERT_EQ(centesimiSql(kl::Variant(euro)), formato(euro)) << euro;
    }
    EXPECT_EQ(centesimiSql(kl::Variant::null()), QString());
}

}  // namespace
