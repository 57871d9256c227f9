#include "QuoteShareRulesFixture.h"

#include "core/Globals.h"
#include "platform/db/Database.h"
#include "platform/base/VbConvert.h"
#include "platform/db/StatementFailure.h"
#include "receipts/TraineeExpenseShares.h"

namespace {

using namespace kl::test::fixture;

class TraineeExpenseSharesTest : public receipts_test::QuoteShareRulesFixture {
protected:
    double recognised(const QString& progr) {
        return kl::CDbl(receiptsValue("SELECT RiconosciutoQuotaParte FROM GiustifCorsi WHERE ProgrGiustificativo = '" +
                                      progr + "'"));
    }
    // Course 1001: teaching recognised for 100, trainee expenses "r"/1 of
    // 300 and 200 and "r"/2 of 120: T 720, R 500, F 0, so the excess is
    // 500 - 220 = 280.
    void buildWithTraineeShares() {
        addPaidShare("000020", kCorso, "r", 1, 300, 300);
        addPaidShare("000021", kCorso, "r", 1, 200, 200);
        addPaidShare("000022", kCorso, "r", 2, 120, 120);
        build();
        receipts(
            "UPDATE GiustifCorsi SET RiconosciutoQuotaParte = 100 WHERE ProgrGiustificativo = '000001' AND "
            "IdAttivita = 1001");
        sql("UPDATE Corsi SET Certificato = 'S', CommittentiGestitiRicon = 'S'");
    }
};

TEST_F(TraineeExpenseSharesTest, TotalsCountPaidRecognisedAmounts) {
    buildWithTraineeShares();
    EXPECT_DOUBLE_EQ(RiconosciutoQQPPTotale(kCorso), 720);
    EXPECT_DOUBLE_EQ(RiconosciutoQQPPRedditoAllievi(kCorso), 500);
    EXPECT_DOUBLE_EQ(RiconosciutoQQPPCIFForfait(kCorso), 0) << "the flat-rate share has no paid receipt";
}

TEST_F(TraineeExpenseSharesTest, LargestShareIsLoweredFirstAndFlagsAreReset) {
    buildWithTraineeShares();
    dialogs.expectMessage("RiduciImportoRiconosciutoQQPPredditoAllievi eseguito");
    RiduciImportoRiconosciutoQQPPredditoAllievi();
    dialogs.verify();
    EXPECT_FALSE(g_cnVX7310 && g_cnVX7310->isOpen());
    EXPECT_DOUBLE_EQ(recognised("000020"), 20);
    EXPECT_DOUBLE_EQ(recognised("000021"), 200);
    EXPECT_DOUBLE_EQ(recognised("000022"), 120);
    // R + F is now half of the lowered total: 220 of 440.
    EXPECT_DOUBLE_EQ(RiconosciutoQQPPRedditoAllievi(kCorso) * 2, RiconosciutoQQPPTotale(kCorso));
    EXPECT_EQ(kl::CStr(localValue("SELECT Count(*) FROM Corsi WHERE TipoAttivita = 'C' AND Certificato = 'N' AND "
                                  "CommittentiGestitiRicon = 'N'")),
              "2");
    EXPECT_EQ(g_IdAttivita, kCorsoAccorpato) << "left on the last course";
}

TEST_F(TraineeExpenseSharesTest, ReductionWalksDownTheSharesRoundingToCents) {
    buildWithTraineeShares();
    receipts("UPDATE GiustifCorsi SET RiconosciutoQuotaParte = 100.004 WHERE ProgrGiustificativo = '000021'");
    struct Case {
        double excess;
        double s20, s21, s22, left;
    };
    // Each case starts again from 300, 100.004 and 120.
    for (const Case& c :
         {Case{50, 250, 100.004, 120, 0}, Case{350.001, 0, 100.004, 70, 0}, Case{1000, 0, 0, 0, 1000 - 520.004}}) {
        SCOPED_TRACE(c.excess);
        receipts("UPDATE GiustifCorsi SET RiconosciutoQuotaParte = 300 WHERE ProgrGiustificativo = '000020'");
        receipts("UPDATE GiustifCorsi SET RiconosciutoQuotaParte = 100.004 WHERE ProgrGiustificativo = '000021'");
        receipts("UPDATE GiustifCorsi SET RiconosciutoQuotaParte = 120 WHERE ProgrGiustificativo = '000022'");
        EXPECT_NEAR(RiduciRiconosciutoRedditoAllievi(kCorso, c.excess), c.left, 1e-9);
        EXPECT_DOUBLE_EQ(recognised("000020"), c.s20);
        EXPECT_NEAR(recognised("000022"), c.s22, 1e-9);
        EXPECT_NEAR(recognised("000021"), c.s21, 1e-9);
    }
}

TEST_F(TraineeExpenseSharesTest, AnExcessBeyondTheSharesEndsWithTheRemainderTold) {
    // A paid flat-rate CIF share recognised for 600: T 1000 (100 teaching,
    // 300 trainees, 600 CIF), R 300, F 600.
    dossier.addReceipt({.progr = kGiustifCif,
                        .annualita = kAnnualitaForfait,
                        .descrizione = "CIF a forfait",
                        .data = QDate(2009, 6, 30),
                        .dataQuietanza = QDate(2009, 6, 30)});
    addPaidShare("000020", kCorso, "r", 1, 300, 300);
    build();
    receipts("UPDATE GiustifCorsi SET RiconosciutoQuotaParte = 600 WHERE ProgrGiustificativo = '000000'");
    receipts(
        "UPDATE GiustifCorsi SET RiconosciutoQuotaParte = 100 WHERE ProgrGiustificativo = '000001' AND "
        "IdAttivita = 1001");
    // S = 900, rest 100, excess 800: 300 can be taken, 500 remain.
    dialogs.expectMessageContaining("mancano ancora euro 500");
    dialogs.expectMessage("RiduciImportoRiconosciutoQQPPredditoAllievi eseguito");
    RiduciImportoRiconosciutoQQPPredditoAllievi();
    dialogs.verify();
    EXPECT_DOUBLE_EQ(recognised("000020"), 0);
}

TEST_F(TraineeExpenseSharesTest, AFailureLeavesBothDatabasesAsTheyWere) {
    buildWithTraineeShares();
    {
        kl::db::StatementFailure failure("SET Certificato", 0, 3035, kl::db::StatementFailure::Level::Program);
        EXPECT_THROW(RiduciImportoRiconosciutoQQPPredditoAllievi(), kl::AppError);
        EXPECT_TRUE(failure.fired());
    }
    EXPECT_FALSE(g_cnVX7310 && g_cnVX7310->isOpen());
    EXPECT_DOUBLE_EQ(recognised("000020"), 300);
    EXPECT_EQ(kl::CStr(localValue("SELECT Count(*) FROM Corsi WHERE Certificato = 'S'")), "3");
    EXPECT_TRUE(dialogs.messages().isEmpty());
}

TEST_F(TraineeExpenseSharesTest, ACourseWhoseTotalsFailedIsNotReduced) {
    buildWithTraineeShares();
    kl::db::StatementFailure failure("TotRiconQQPP");
    dialogs.expectMessageContaining("Non è stato possibile calcolare l'importo riconosciuto");
    dialogs.expectMessage("RiduciImportoRiconosciutoQQPPredditoAllievi eseguito");
    RiduciImportoRiconosciutoQQPPredditoAllievi();
    dialogs.verify();
    EXPECT_TRUE(failure.fired());
    EXPECT_DOUBLE_EQ(recognised("000020"), 300);
}

}  // namespace
