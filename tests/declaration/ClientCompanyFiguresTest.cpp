#include "declaration/ClientCompanyFigures.h"

#include <gtest/gtest.h>

namespace {

// The indicative split of a company's cost: percentage P, trainees N of T,
// activity total A, company expenses S, as the window shows them.
struct CasoQuote {
    const char* nome;
    const char *percentuale, *allievi;
    double totaleAllievi;
    const char *totaleAttivita, *speseAzienda;
    bool calcolata;
    double pubblica, privata;
};

const CasoQuote kCasi[] = {
    // Q = 2 / 4 x 1000 = 500, C = 600, M = 120 > 100: the private share is raised.
    {"OwnExpensesBelowTheMinimum", "20", "2", 4, "1.000,00", "100,00", true, 480, 120},
    // C = 800, M = 160, not above 300: public Q, private S.
    {"OwnExpensesAboveTheMinimum", "20", "2", 4, "1.000,00", "300,00", true, 500, 300},
    // C = 625, M = 125 = S: not above.
    {"MinimumEqualToOwnExpenses", "20", "2", 4, "1.000,00", "125,00", true, 500, 125},
    // Two decimals, half to even: Q = 1 / 3 x 100 = 33.333...
    {"SharesRoundedToTwoDecimals", "0", "1", 3, "100,00", "0,00", true, 33.33, 0},
    {"EmptyTraineeBox", "20", "", 4, "1.000,00", "100,00", false, 0, 0},
    {"EmptyPercentage", "", "2", 4, "1.000,00", "100,00", false, 0, 0},
    {"NoTraineesInTotal", "20", "2", 0, "1.000,00", "100,00", false, 0, 0},
    {"PercentageAboveAByte", "300", "2", 4, "1.000,00", "100,00", false, 0, 0},
    {"TraineesBeyondSixteenBits", "20", "40000", 4, "1.000,00", "100,00", false, 0, 0},
    {"TextThatIsNotANumber", "20", "due", 4, "1.000,00", "100,00", false, 0, 0},
};

class CalcolaQuoteConsuntivoAziendaTest : public ::testing::TestWithParam<CasoQuote> {};

TEST_P(CalcolaQuoteConsuntivoAziendaTest, SplitsTheCompanyCost) {
    const CasoQuote& c = GetParam();
    const auto quote = CalcolaQuoteConsuntivoAzienda(QString::fromLatin1(c.percentuale), QString::fromLatin1(c.allievi),
                                                     c.totaleAllievi, QString::fromLatin1(c.totaleAttivita),
                                                     QString::fromLatin1(c.speseAzienda));
    ASSERT_EQ(quote.has_value(), c.calcolata);
    if (!quote) return;
    EXPECT_EQ(quote->pubblica, c.pubblica);
    EXPECT_EQ(quote->privata, c.privata);
}

INSTANTIATE_TEST_SUITE_P(Casi, CalcolaQuoteConsuntivoAziendaTest, ::testing::ValuesIn(kCasi),
                         [](const auto& info) { return std::string(info.param.nome); });

}  // namespace
