#include "RecognisedSumsFixture.h"

#include "consuntivo/PercentageSummary.h"
#include "core/Globals.h"
#include "core/ReceiptsConnection.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Database.h"

namespace {

using namespace kl::test::fixture;

TEST(PercentageSummaryTest, PercentagesByCifRegimeAndZeroDivisors) {
    const struct {
        const char* name;
        ImportiRiepilogoPercentuali importi;
        bool forfait;
        PercentualiRiepilogo expected;
        OpzioniCalcoloRiepilogo opzioni = {};
    } cases[] = {
        {"flat rate: indirect over direct costs", {1200, 300, 200, 480}, true, {25, 20, 40}},
        {"real costs: indirect over the total", {1200, 300, 200, 480}, false, {25, 16.67, 40}},
        {"no total", {0, 300, 200, 480}, true, {0, 0, 0}},
        {"flat rate with only indirect costs", {500, 0, 500, 0}, true, {0, 0, 0}},
        {"halves to even", {800, 1, 0.1, 0.3}, false, {0.12, 0.01, 0.04}},
        {"part over total times 100", {1000, 5.35, 0, 0}, false, {0.53, 0, 0}},
        {"100 times part over total", {1000, 5.35, 0, 0}, false, {0.54, 0, 0}, {.centoPerParte = true}},
        {"flat rate, indirect costs equal to the total to the cent", {300.30, 0, 100.10 + 200.20, 0}, true, {0, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const PercentualiRiepilogo p = CalcolaPercentualiRiepilogo(c.importi, c.forfait, c.opzioni);
        EXPECT_DOUBLE_EQ(p.delega, c.expected.delega);
        EXPECT_DOUBLE_EQ(p.costiIndiretti, c.expected.costiIndiretti);
        EXPECT_DOUBLE_EQ(p.realizzazione, c.expected.realizzazione);
    }
}

TEST(PercentageSummaryTest, MessageAlignsTheAmountsAndNeverCutsThem) {
    const ImportiRiepilogoPercentuali importi{1200, 300.5, 200, 480};
    EXPECT_EQ(TestoRiepilogoPercentuali("1.200,00", importi, CalcolaPercentualiRiepilogo(importi, true)),
              "Per l'attività selezionata:\r\n"
              " l'importo totale riconosciuto è pari ad euro: 1.200,00\r\n\r\n"
              "Tot. spese relative a delega:           300,5 euro   pari al 25,04 %\r\n"
              "Tot. costi indiretti:                          200 euro   pari al 20 % \r\n"
              "Tot. spese di realizzazione:              480 euro   pari al 40 %\r\n");
    const ImportiRiepilogoPercentuali soloIndiretti{300.30, 0, 100.10 + 200.20, 0};
    EXPECT_TRUE(TestoRiepilogoPercentuali("300,30", soloIndiretti, CalcolaPercentualiRiepilogo(soloIndiretti, true))
                    .contains(" euro   pari al 0 % \r\n"));
    const ImportiRiepilogoPercentuali lunghi{0, -123456789012.345, 0, 0};
    const QString testo = TestoRiepilogoPercentuali("0", lunghi, CalcolaPercentualiRiepilogo(lunghi, false));
    EXPECT_TRUE(testo.contains("Tot. spese relative a delega:-123456789012,345 euro   pari al 0 %\r\n"))
        << testo.toStdString();
}

// The P-layout window's form: the opening sentence on one line, no blank
// after the indirect costs' "%"; a quarter without decimals, a third to
// the cent.
TEST(PercentageSummaryTest, ThePLayoutForm) {
    const ImportiRiepilogoPercentuali importi{1000, 250, 1000.0 / 3, 0};
    EXPECT_EQ(TestoRiepilogoPercentuali("1000", importi, CalcolaPercentualiRiepilogo(importi, false),
                                        {.formaSez1P = true}),
              "Per l'attività selezionata l'importo totale riconosciuto è pari ad euro: 1000\r\n\r\n"
              "Tot. spese relative a delega:             250 euro   pari al 25 %\r\n"
              "Tot. costi indiretti:" +
                  QString(29 - kl::CStr(kl::Variant::fromDouble(1000.0 / 3)).size(), u' ') +
                  kl::CStr(kl::Variant::fromDouble(1000.0 / 3)) +
                  " euro   pari al 33,33 %\r\n"
                  "Tot. spese di realizzazione:                0 euro   pari al 0 %\r\n");
}

class PercentageSummaryReadTest : public consuntivo_test::RecognisedSumsFixture {};

// Course 1001 alone under directive 60: delegated b/2 600.25; indirect costs
// e/1 150 and the flat-rate share 1200; realisation (item b, the directive's
// "Realizzazione") 1900 + 600.25 - 80, plus r/1 90.
TEST_F(PercentageSummaryReadTest, ThePartsComeFromTheReceiptsDatabaseWhichIsClosedAfter) {
    buildWithRecognisedShares();
    g_TipologiaCorso = QStringLiteral("CORSO PRINCIPALE");
    const ImportiRiepilogoPercentuali importi = LeggiImportiRiepilogoPercentuali(kCorso, 5000);
    EXPECT_DOUBLE_EQ(importi.totale, 5000);
    EXPECT_DOUBLE_EQ(importi.delegate, 600.25);
    EXPECT_DOUBLE_EQ(importi.costiIndiretti, 1350);
    EXPECT_DOUBLE_EQ(importi.realizzazione, 2510.25);
    EXPECT_FALSE(g_cnVX7310 && g_cnVX7310->isOpen());
}

TEST_F(PercentageSummaryReadTest, AnUnreadableReceiptsDatabaseReachesTheCallerClosed) {
    buildWithRecognisedShares();
    sqlReceipts("DROP TABLE GiustifCorsi");
    EXPECT_ANY_THROW(LeggiImportiRiepilogoPercentuali(kCorso, 5000));
    EXPECT_FALSE(g_cnVX7310 && g_cnVX7310->isOpen());
}

}  // namespace
