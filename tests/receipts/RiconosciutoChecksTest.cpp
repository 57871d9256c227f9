#include "QuoteShareRulesFixture.h"

#include "core/Globals.h"
#include "core/ReceiptsConnection.h"
#include "platform/db/Transaction.h"
#include "receipts/RiconosciutoChecks.h"

#include <functional>

namespace {

using namespace kl::test::fixture;

const QString kSpesa = QStringLiteral("000010");

class RiconosciutoChecksTest : public receipts_test::QuoteShareRulesFixture {
protected:
    // The intervention 1003 with one paid share recognised for 1000.00,
    // under a directive that checks the riconosciuto.
    void buildWithRiconosciuto() {
        addPaidShare(kSpesa, kIntervento, "b", 1, 1200.00, 1000.00);
        build();
        sql("UPDATE Direttiva SET TotContrRiconosciuto = 'S'");
        for (const char* t : {"Riconosciuti", "Riconosciuti_Provvi"})
            sql(QStringLiteral("INSERT INTO ") + t +
                " (IdAttivita, Cod_Gruppo_M, Cod_Spesa_M, Totale_Spesa_Euro) VALUES (1003, 11, 1, 0)");
        for (const char* t : {"RiconosciutiAttivita", "RiconosciutiAttivita_Provvi"})
            sql(QStringLiteral("INSERT INTO ") + t +
                " (IdAttivita, Cod_Gruppo_M, Cod_Spesa_M, TotaleSpesa) VALUES (1003, 11, 1, 0)");
        // The recognition phase's work copy of the stage-60 company rows.
        sql("CREATE TABLE AziendeCorsi60_Provvi (IdAttivita LONG, CofRedditoAllievi DOUBLE, AltroCof DOUBLE)");
        sql("INSERT INTO AziendeCorsi60_Provvi VALUES (1003, 0, 0)");
    }
    void setRiconosciuto(double r) {
        const QString euro = QString::number(r, 'f', 2);
        sql("UPDATE Riconosciuti SET Totale_Spesa_Euro = " + euro);
        sql("UPDATE Riconosciuti_Provvi SET Totale_Spesa_Euro = " + euro);
        sql("UPDATE RiconosciutiAttivita SET TotaleSpesa = " + euro);
        sql("UPDATE RiconosciutiAttivita_Provvi SET TotaleSpesa = " + euro);
    }
};

struct Check {
    const char* name;
    bool (*check)(qint32);
};

const Check kChecks[] = {
    {"Committenti", &VerificaQuoteParteRiconCommittenti},
    {"Aziende", &VerificaQuoteParteRiconAziende},
    {"Provvi", &VerificaQuoteParteRiconProvvi},
    {"Ricon", &VerificaQuoteParteRicon},
};

TEST_F(RiconosciutoChecksTest, CentsOrWholeEuroAndOnlyAnExcessFails) {
    buildWithRiconosciuto();
    struct Case {
        double r;
        bool wholeEuro;  // Committenti, Aziende
        bool cents;      // Provvi, Ricon
    };
    for (const Case& c : {Case{1000.00, true, true}, Case{1000.40, true, false}, Case{1000.60, false, false},
                          Case{900.00, true, true}}) {
        setRiconosciuto(c.r);
        for (int i = 0; i < 4; ++i) {
            SCOPED_TRACE(std::string(kChecks[i].name) + " R=" + std::to_string(c.r));
            const bool passes = i < 2 ? c.wholeEuro : c.cents;
            if (!passes) dialogs.expectMessageContaining("eccede il totale riconosciuto delle quote parte");
            EXPECT_EQ(kChecks[i].check(kIntervento), passes);
            dialogs.verify();
        }
    }
}

TEST_F(RiconosciutoChecksTest, CompanyCoFinancingCountsOnlyWhenBothSumsExist) {
    buildWithRiconosciuto();
    setRiconosciuto(900);
    sql("UPDATE AziendeCorsi60_Provvi SET CofRedditoAllievi = 200, AltroCof = Null");
    EXPECT_TRUE(VerificaQuoteParteRiconCommittenti(kIntervento)) << "a Null AltroCof makes the co-financing 0";
    sql("UPDATE AziendeCorsi60_Provvi SET AltroCof = 0");
    dialogs.expectMessageContaining("Per l'attività 1003");
    EXPECT_FALSE(VerificaQuoteParteRiconCommittenti(kIntervento)) << "900 + 200 exceeds 1000";
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_EQ(dialogs.messages().at(0),
              "Per l'attività 1003\r\nIl totale riconosciuto delle spese del corso (1100)"
              "\r\neccede il totale riconosciuto delle quote parte ( Euro  1000)");
}

TEST_F(RiconosciutoChecksTest, MessagesOfTheSectionOneVariants) {
    buildWithRiconosciuto();
    setRiconosciuto(1000.6);
    dialogs.expectMessageContaining("Per l'attività");
    dialogs.expectMessageContaining("Per l'attività");
    EXPECT_FALSE(VerificaQuoteParteRicon(kIntervento));
    EXPECT_FALSE(VerificaQuoteParteRiconAziende(kIntervento));
    ASSERT_EQ(dialogs.messages().size(), 2);
    EXPECT_EQ(dialogs.messages().at(0),
              "Per l'attività: 1003 il totale riconosciuto delle spese del corso ( Euro "
              "1000,6)\r\neccede il totale riconosciuto delle quote parte ( Euro 1000)");
    EXPECT_EQ(dialogs.messages().at(1),
              "Per l'attività 1003\r\nIl totale riconosciuto delle spese del corso "
              "(1000,6)\r\neccede il totale riconosciuto delle quote parte ( Euro 1000)");
}

TEST_F(RiconosciutoChecksTest, RuleOffOrOutOfDateAndTheDossierLoop) {
    buildWithRiconosciuto();
    setRiconosciuto(5000);
    sql("UPDATE Direttiva SET TotContrRiconosciuto = 'N'");
    for (const Check& c : kChecks) EXPECT_TRUE(c.check(kIntervento)) << c.name;
    EXPECT_TRUE(dialogs.shown().empty());

    sql("UPDATE Direttiva SET TotContrRiconosciuto = 'S'");
    sql("UPDATE Corsi SET Rendicontato = 'S' WHERE IdAttivita IN (1001, 1003)");
    sql("INSERT INTO Riconosciuti (IdAttivita, Cod_Gruppo_M, Cod_Spesa_M, Totale_Spesa_Euro) VALUES (1001, 11, 1, "
        "999999)");
    dialogs.expectMessageContaining("Per l'attività: 100");
    dialogs.expectMessageContaining("Per l'attività: 100");
    EXPECT_FALSE(VerificaQuoteParteRiconPratica());
    EXPECT_EQ(dialogs.messages().size(), 2) << "each failing activity is told";
}

TEST_F(RiconosciutoChecksTest, DossierScanAcceptsATenthOfAEuro) {
    buildWithRiconosciuto();
    for (const auto& [r, passes] : {std::pair{1000.05, true}, std::pair{1000.20, false}, std::pair{10.0, true}}) {
        setRiconosciuto(r);
        ApriConnessioneVX7310("MULTIUTENZA");
        EXPECT_EQ(VerificaRiconosciutiQuoteParte(kNumPratica), passes) << r;
    }
    EXPECT_TRUE(dialogs.shown().empty());
}

// The dossier scan with a recognised total of 5000 against quote shares of
// 1000: an excess answers False with nothing shown; a reading that cannot
// be made answers False too, and the user reads what could not be read.
TEST_F(RiconosciutoChecksTest, DossierScanThatCannotReadNeverPasses) {
    buildWithRiconosciuto();
    setRiconosciuto(5000);
    perOgniLetturaDellaScansione("VerificaRiconosciutiQuoteParte", [&](const QString& box) {
        const qsizetype prima = dialogs.messages().size();
        if (!box.isEmpty()) dialogs.expectMessageContaining(box);
        EXPECT_FALSE(VerificaRiconosciutiQuoteParte(kNumPratica));
        if (!box.isEmpty()) dialogs.expectMessageContaining(box);
        EXPECT_EQ(quote_parte::esitoRiconosciuti(kNumPratica),
                  box.isEmpty() ? quote_parte::EsitoEccedenza::Eccede : quote_parte::EsitoEccedenza::NonVerificabile);
        dialogs.verify();
        EXPECT_EQ(dialogs.messages().size() - prima, box.isEmpty() ? 0 : 2);
    });
}

}  // namespace
