#include "calc/StoredAmounts.h"

#include <QLocale>
#include <gtest/gtest.h>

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

}  // namespace
