// The lines of CANCELLATI_QQPP_CIF.txt: a file is taken whole or refused.

#include "selection/FlatRateCifRealignment.h"

#include <gtest/gtest.h>

namespace {

TEST(CifShareLinesTest, AFileIsReadWholeOrRefused) {
    const auto quote = LeggiQuoteCIFCancellate({"#1001#,#1500.00#,#x#,#y#,#e#", "#1002#,#40#,##,##,#q#"});
    ASSERT_TRUE(quote);
    ASSERT_EQ(quote->size(), 2);
    EXPECT_EQ(quote->at(0).idAttivita, 1001);
    EXPECT_EQ(quote->at(0).importo, "1500.00");
    EXPECT_EQ(quote->at(0).voce, "e");
    EXPECT_EQ(quote->at(1).voce, "q");
    EXPECT_TRUE(LeggiQuoteCIFCancellate({})->isEmpty());

    const char* const rifiutate[] = {
        "#10O3#,#20.00#,##,##,#e#",     // the activity is no number
        "##,#20.00#,##,##,#e#",         // no activity
        "#99999999999#,#1#,##,##,#e#",  // beyond a long integer
        "#1001#,#20.00",                // the last field left open
        "",                             // a blank line has no activity either
        "  ",
    };
    for (const char* riga : rifiutate) {
        EXPECT_FALSE(LeggiQuoteCIFCancellate({"#1001#,#1500.00#,##,##,#e#", riga})) << riga;
    }
}

}  // namespace
