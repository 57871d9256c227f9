#include "core/TextProcedures.h"

#include "QStringPrinting.h"
#include "platform/base/AppError.h"

#include <gtest/gtest.h>
#include "support/ErrorNumber.h"

namespace {

using kl::test::errorNumberOf;

TEST(VirgolaInPunto, FirstCommaButNeverTheLastCharacter) {
    EXPECT_EQ(VirgolaInPunto("12,5"), "12.5");
    EXPECT_EQ(VirgolaInPunto("1,2,3"), "1.2,3");
    EXPECT_EQ(VirgolaInPunto("12,"), "12,");
    EXPECT_EQ(VirgolaInPunto(","), ",");
    EXPECT_EQ(VirgolaInPunto("125"), "125");
    EXPECT_EQ(VirgolaInPunto(""), "");
}

TEST(EstraiCampoN, FieldsEndedBySeparator) {
    EXPECT_EQ(EstraiCampoN("a#b#c#", '#', 1), "a");
    EXPECT_EQ(EstraiCampoN("a#b#c#", '#', 2), "b");
    EXPECT_EQ(EstraiCampoN("a#b#c#", '#', 3), "c");
    EXPECT_EQ(EstraiCampoN("a#b#c#", '#', 9), "c");
    EXPECT_EQ(EstraiCampoN("a#b#c", '#', 3), "");
    EXPECT_EQ(EstraiCampoN("abc#de", '#', 2), "d");
    EXPECT_EQ(EstraiCampoN("a##c#", '#', 2), "");
    EXPECT_EQ(EstraiCampoN("", '#', 1), "");
}

TEST(EstraiElementoSplit, TrimmedPartByIndex) {
    EXPECT_EQ(EstraiElementoSplit("x ; y ", ";", 1), "y");
    EXPECT_EQ(EstraiElementoSplit("x ; y ", ";", 0), "x");
    EXPECT_EQ(EstraiElementoSplit("OK||12345||", "||", 1), "12345");
    EXPECT_EQ(EstraiElementoSplit("a;;b", ";", 1), "");
    EXPECT_EQ(EstraiElementoSplit("\tx\t;y", ";", 0), "\tx\t");
}

TEST(EstraiElementoSplit, IndexPastTheLastPartIsAnError) {
    EXPECT_EQ(errorNumberOf([] { EstraiElementoSplit("x;y", ";", 2); }), kl::err::SubscriptOutOfRange);
    EXPECT_EQ(errorNumberOf([] { EstraiElementoSplit("", ";", 0); }), kl::err::SubscriptOutOfRange);
    EXPECT_EQ(errorNumberOf([] { EstraiElementoSplit("x;y", ";", -1); }), kl::err::SubscriptOutOfRange);
}

TEST(ContaPunti, CountsPointsUpTo255) {
    EXPECT_EQ(ContaPunti("1.234.567,00"), 2);
    EXPECT_EQ(ContaPunti(""), 0);
    EXPECT_EQ(ContaPunti(QString(255, '.')), 255);
    EXPECT_EQ(errorNumberOf([] { ContaPunti(QString(256, '.')); }), kl::err::Overflow);
}

TEST(Apici, DoubledOrRemoved) {
    EXPECT_EQ(DuplicaApici("D'Angelo"), "D''Angelo");
    EXPECT_EQ(RaddoppiaApiciTesto("l'on. D'Angelo"), "l''on. D''Angelo");
    EXPECT_EQ(RimuoviApici("D'Angelo"), "DAngelo");
    EXPECT_EQ(RimuoviApici("''x'"), "x");
}

TEST(FormattaDataPerServer, DayMonthAbbreviationYearAndTime) {
    EXPECT_EQ(FormattaDataPerServer("05/03/2009"), "05-mar-2009");
    EXPECT_EQ(FormattaDataPerServer("05/03/2009 14:30:00"), "05-mar-2009 14:30");
    EXPECT_EQ(FormattaDataPerServer("31/12/2010"), "31-dec-2010");
    EXPECT_EQ(FormattaDataPerServer("01/01/2011"), "01-jan-2011");
    EXPECT_EQ(FormattaDataPerServer("01/13/2011"), "01--2011");
}

TEST(LeggiFormatoDataBreve, ItalianShortDate) { EXPECT_EQ(LeggiFormatoDataBreve(), "dd/MM/yyyy"); }

}  // namespace
