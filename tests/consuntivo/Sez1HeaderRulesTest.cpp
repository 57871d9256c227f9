#include "consuntivo/Sez1HeaderRules.h"
#include "platform/base/AppError.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using kl::Variant;

int erroreDi(const std::function<void()>& f) {
    try {
        f();
    } catch (const kl::AppError& e) {
        return e.number();
    }
    return 0;
}

TEST(Sez1HeaderRulesTest, DayMonthAndYearCompletion) {
    const struct {
        const char* in;
        const char* day;
        const char* year;
    } cases[] = {
        {"7", "07", "7"},     {"", "", ""},         {"12", "12", "2012"}, {"81", "81", "1981"},
        {"80", "80", "2080"}, {"05", "05", "2005"}, {"5", "05", "5"},     {"2005", "2005", "2005"},
        {"99", "99", "1999"}, {"00", "00", "2000"}, {"8,", "8,", "208,"}, {"123", "123", "123"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(FormattaDueCifre(c.in), c.day);
        EXPECT_EQ(AnnoConSecolo(c.in), c.year);
    }
}

TEST(Sez1HeaderRulesTest, TraineesRecordedOnlyWhenBothCountsAre) {
    EXPECT_EQ(SommaAllievi(Variant::fromInteger(12), Variant::fromInteger(7)), 19);
    EXPECT_EQ(SommaAllievi(Variant::fromInteger(12), Variant::null()), 0);
    EXPECT_EQ(SommaAllievi(Variant::null(), Variant::fromInteger(7)), 0);
    EXPECT_EQ(SommaAllievi(Variant::fromInteger(0), Variant::fromInteger(0)), 0);
}

TEST(Sez1HeaderRulesTest, TypedBoxSums) {
    const struct {
        const char* a;
        const char* b;
        const char* trainees;
    } trainees[] = {{"12", "abc", "12"}, {"12", "7", "19"}, {"", "", "0"}, {"2,5", "0", "2"}, {"3,5", "", "4"}};
    for (const auto& c : trainees) {
        SCOPED_TRACE(std::string(c.a) + " + " + c.b);
        EXPECT_EQ(TotaleAllieviCaselle(c.a, c.b), c.trainees);
    }
    EXPECT_EQ(TotaleAllieviCaselle("32767", "0"), "32767");
    EXPECT_EQ(erroreDi([] { TotaleAllieviCaselle("32000", "768"); }), kl::err::Overflow);

    const struct {
        const char* t;
        const char* p;
        const char* s;
        const char* total;
    } hours[] = {
        {"1.500", "", "", "1.500"},
        {"10", "", "5", "15"},
        {"", "", "", ""},
        {"abc", "", "", "0"},
        {"1.234", "766", "1.000.000", "1.002.000"},
    };
    for (const auto& c : hours) {
        SCOPED_TRACE(std::string(c.t) + "/" + c.p + "/" + c.s);
        EXPECT_EQ(TotaleOreParti(c.t, c.p, c.s), c.total);
    }
    EXPECT_EQ(erroreDi([] { TotaleOreParti("2.147.483.647", "1", ""); }), kl::err::Overflow);
    EXPECT_EQ(erroreDi([] { TotaleOreParti("9.999.999.999", "", ""); }), kl::err::Overflow);
}

}  // namespace
