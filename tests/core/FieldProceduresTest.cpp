#include "core/FieldProcedures.h"

#include "QStringPrinting.h"
#include "platform/base/AppError.h"

#include <QDate>
#include <gtest/gtest.h>
#include "support/ErrorNumber.h"

namespace {

using kl::test::errorNumberOf;

using kl::Variant;

TEST(CampoInStringa, NullGivesEmptyForEveryKind) {
    for (const QString kind : {"num", "str", "date", "altro", ""})
        EXPECT_EQ(CampoInStringa(Variant::null(), kind), "") << kind.toStdString();
}

TEST(CampoInStringa, NumWritesAPointWithoutGrouping) {
    EXPECT_EQ(CampoInStringa(Variant(1234.5), "num"), "1234.5");
    EXPECT_EQ(CampoInStringa(Variant(1234567.25), "NUM"), "1234567.25");
    EXPECT_EQ(CampoInStringa(Variant(-0.5), "num"), "-0.5");
    EXPECT_EQ(CampoInStringa(Variant::fromLong(42), "num"), "42");
    EXPECT_EQ(CampoInStringa(Variant::fromCurrency(10.1), "num"), "10.1");
    EXPECT_EQ(CampoInStringa(Variant::fromSingle(0.1f), "num"), "0.1");
    // A text holding an Italian number is read as one.
    EXPECT_EQ(CampoInStringa(Variant("1.234,5"), "num"), "1234.5");
}

TEST(CampoInStringa, StrIsTheValuesOwnTextNotTrimmed) {
    EXPECT_EQ(CampoInStringa(Variant(1234.5), "str"), "1234,5");
    EXPECT_EQ(CampoInStringa(Variant("  Rossi "), "Str"), "  Rossi ");
    EXPECT_EQ(CampoInStringa(Variant(QDate(2009, 3, 5)), "str"), "05/03/2009");
}

TEST(CampoInStringa, DateFormatsDatesAndDateTexts) {
    EXPECT_EQ(CampoInStringa(Variant(QDate(2009, 3, 5)), "date"), "05/03/2009");
    EXPECT_EQ(CampoInStringa(Variant("5/3/2009"), "DATE"), "05/03/2009");
    EXPECT_EQ(CampoInStringa(Variant("non una data"), "date"), "");
}

TEST(CampoInStringa, TheCallersKindIsLowered) {
    QString kind = "NuM";
    EXPECT_EQ(CampoInStringa(Variant(2.5), kind), "2.5");
    EXPECT_EQ(kind, "num");
    kind = "XYZ";
    EXPECT_EQ(CampoInStringa(Variant(2.5), kind), "");
    EXPECT_EQ(kind, "xyz");
}

TEST(CampoInNumero, NullAndNonNumbersGiveZero) {
    EXPECT_EQ(CampoInNumero(Variant::null()), 0);
    EXPECT_EQ(CampoInNumero(Variant("abc")), 0);
    EXPECT_EQ(CampoInNumero(Variant()), 0);
    EXPECT_DOUBLE_EQ(CampoInNumero(Variant("1.234,56")), 1234.56);
    EXPECT_DOUBLE_EQ(CampoInNumero(Variant::fromCurrency(12.34)), 12.34);
    EXPECT_EQ(CampoInNumero(Variant(true)), -1);
}

TEST(ValoreVero, OnlyZeroIsFalse) {
    EXPECT_FALSE(ValoreVero(0));
    EXPECT_TRUE(ValoreVero(1));
    EXPECT_TRUE(ValoreVero(-1));
}

TEST(ConvertiValore, TypesByCode) {
    EXPECT_EQ(ConvertiValore("  Rossi  ", "S"), Variant("Rossi"));
    EXPECT_EQ(ConvertiValore("12", "I"), Variant::fromInteger(12));
    EXPECT_EQ(ConvertiValore("70000", "L"), Variant::fromLong(70000));
    EXPECT_EQ(ConvertiValore("1234,5", "DBL"), Variant::fromDouble(1234.5));
    EXPECT_EQ(ConvertiValore("200", "B"), Variant::fromByte(200));
    EXPECT_EQ(ConvertiValore("05/03/2009", "D"), Variant(QDate(2009, 3, 5)));
    EXPECT_TRUE(ConvertiValore("x", "Z").isEmpty());
    EXPECT_TRUE(ConvertiValore("x", "s").isEmpty());
}

TEST(ConvertiValore, EmptyTextGivesZeroForNumbersAndNullOtherwise) {
    EXPECT_EQ(ConvertiValore("", "I"), Variant::fromInteger(0));
    EXPECT_EQ(ConvertiValore("", "L"), Variant::fromLong(0));
    EXPECT_EQ(ConvertiValore("", "DBL"), Variant::fromDouble(0));
    for (const QString code : {"S", "D", "B", "Z"})
        EXPECT_TRUE(ConvertiValore("", code).isNull()) << code.toStdString();
}

TEST(ConvertiValore, TextsThatDoNotConvertAreErrors) {
    EXPECT_EQ(errorNumberOf([] { ConvertiValore("abc", "L"); }), kl::err::TypeMismatch);
    EXPECT_EQ(errorNumberOf([] { ConvertiValore("40000", "I"); }), kl::err::Overflow);
    EXPECT_EQ(errorNumberOf([] { ConvertiValore("256", "B"); }), kl::err::Overflow);
    EXPECT_EQ(errorNumberOf([] { ConvertiValore("31/02/2009", "D"); }), kl::err::TypeMismatch);
}

}  // namespace
