#include "QuoteShareRulesFixture.h"

#include "core/Globals.h"
#include "platform/db/Database.h"
#include "core/ReceiptsConnection.h"
#include "platform/base/EndProgram.h"
#include "platform/db/StatementFailure.h"
#include "platform/ui/RunMode.h"
#include "receipts/RealisationPercentages.h"

namespace {

using namespace kl::test::fixture;

// Directive 60-2009 asks for 40 % of realisation ("b", "Realizzazione" in
// the receipts database's chart of accounts); the intervention 1003 has a
// recognised total of 1000 in section 1's work copy.
class RealisationPercentagesTest : public receipts_test::QuoteShareRulesFixture {
protected:
    void buildWithRealisation(double realizzazione, double mancatoReddito) {
        addPaidShare("000010", kIntervento, "b", 1, realizzazione, realizzazione);
        addPaidShare("000011", kIntervento, "r", 1, mancatoReddito, mancatoReddito);
        addPaidShare("000012", kIntervento, "a", 1, 500, 500);
        build();
        sql("UPDATE Direttiva SET FlagPercReal = 'S', PercMinReal = 40");
        for (const char* table : {"Riconosciuti", "Riconosciuti_Provvi"})
            sql(QStringLiteral("INSERT INTO ") + table +
                " (IdAttivita, Cod_Gruppo_M, Cod_Spesa_M, Totale_Spesa_Euro) VALUES (1003, 11, 1, 1000)");
    }
    bool check() {
        if (!g_cnVX7310 || !g_cnVX7310->isOpen()) ApriConnessioneVX7310("MULTIUTENZA");
        return VerificaPercentualiRealizzazioneAttivita(kIntervento, "Provvi");
    }
};

TEST_F(RealisationPercentagesTest, RealisationWithMancatoRedditoReachesTheMinimum) {
    buildWithRealisation(300, 100);
    EXPECT_TRUE(check());
    EXPECT_TRUE(dialogs.shown().empty());
    EXPECT_DOUBLE_EQ(RiconosciutoRealizzazione(kIntervento), 300) << "Mancato Reddito is not added";
}

TEST_F(RealisationPercentagesTest, AShortfallIsToldWithTheRoundedMinimum) {
    buildWithRealisation(399.99, 0);
    dialogs
        .expectMessage(
            "Per l'attività 1003\r\nl'importo riconosciuto legato ai costi di realizzazione (voce di spesa "
            "'b'),\r\n deve rappresentare almeno il 40% dei costi complessivi riconosciuti.\r\nLa "
            "situazione è invece la seguente:\r\n\r\n Importo riconosciuto Realizzazione = euro "
            "399,99\r\n Importo riconosciuto Complessivo = euro 1000\r\n Quota minima Realizzazione "
            "Prevista = euro 400")
        .withTitle("Percentuale minima dei Costi di Realizzazione Riconosciuti.");
    EXPECT_FALSE(check());
    dialogs.verify();
}

TEST_F(RealisationPercentagesTest, TheDirectiveTableDecidesWhetherTheRuleApplies) {
    buildWithRealisation(10, 0);
    struct Case {
        const char* flag;
        const char* minimum;
        bool passes;
        bool told;
    };
    const Case cases[] = {
        {"'S'", "0", true, false},   {"'S'", "-1", false, true}, {"'N'", "40", true, false},
        {"Null", "40", false, true}, {"'X'", "40", true, false},  // any other flag: 0 %
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.flag) + " " + c.minimum);
        sql(QStringLiteral("UPDATE Direttiva SET FlagPercReal = ") + c.flag + ", PercMinReal = " + c.minimum);
        const auto before = dialogs.shown().size();
        if (c.told)
            dialogs.expectMessage(
                "Fino a quando la tabella delle Direttive non verrà aggiornata il controllo non "
                "puo' essere considerato superato.");
        EXPECT_EQ(check(), c.passes);
        dialogs.verify();
        EXPECT_EQ(dialogs.shown().size() - before, c.told ? 1u : 0u);
        if (c.told) {
            EXPECT_EQ(dialogs.shown().back().title, "Controllo non effettuabile.");
        }
    }
    // An excluded action passes even with the table out of date.
    sql("UPDATE Corsi SET CodiceAzione = 10 WHERE IdAttivita = 1003");
    sql("UPDATE Direttiva SET FlagPercReal = Null");
    EXPECT_TRUE(check());
}

TEST_F(RealisationPercentagesTest, DebugRunMayForceTheCheckAtZeroPercent) {
    buildWithRealisation(10, 0);
    sql("UPDATE Direttiva SET FlagPercReal = Null");
    kl::setRawCommandLine("DEBUG");
    dialogs.expectMessageContaining("Vuoi forzare FlagPercReal a 'S'?").answer(kl::Answer::Yes);
    EXPECT_TRUE(check());
    dialogs.expectMessageContaining("Vuoi forzare FlagPercReal a 'S'?").answer(kl::Answer::No);
    EXPECT_FALSE(check());
    dialogs.verify();
}

TEST_F(RealisationPercentagesTest, DossierCheckNeedsAtLeastOneActivity) {
    buildWithRealisation(300, 100);
    g_TipoAttRendiconto = "('I')";
    ApriConnessioneVX7310("MULTIUTENZA");
    // Definitivo: the final table holds 1000 too.
    EXPECT_TRUE(VerificaPercentualiRealizzazionePratica());
    g_TipoAttRendiconto = "('Z')";
    EXPECT_FALSE(VerificaPercentualiRealizzazionePratica()) << "no activity seen";
}

// A recognised total that cannot be read is no 0 (against which any
// realisation would reach the minimum): the check tells it and fails.
TEST_F(RealisationPercentagesTest, ARecognisedTotalThatCannotBeReadNeverPasses) {
    buildWithRealisation(10, 0);
    g_TipoAttRendiconto = "('I')";
    ApriConnessioneVX7310("MULTIUTENZA");
    struct Case {
        const char* box;
        bool (*verifica)();
    };
    const Case cases[] = {
        {"VerificaPercentualiRealizzazioneAttivita - attività 1003 - 3035 - ",
         [] { return VerificaPercentualiRealizzazioneAttivita(kIntervento, "Provvi"); }},
        {"VerificaPercentualiRealizzazionePratica - 3035 - ", &VerificaPercentualiRealizzazionePratica},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box);
        kl::db::StatementFailure guasto("ImportoTotaleRiconosciutoDaRevisore");
        dialogs.expectMessageContaining(c.box);
        EXPECT_FALSE(c.verifica());
        EXPECT_TRUE(guasto.fired());
        dialogs.verify();
    }
}

TEST_F(RealisationPercentagesTest, OperationCheckMeasuresUnrecognisedActivitiesOnConsuntivo) {
    buildWithRealisation(300, 100);
    sql("UPDATE Corsi SET Rendicontato = 'S', Certificato = Null, IdOperazione = 7 WHERE IdAttivita = 1003");
    ApriConnessioneVX7310("MULTIUTENZA");
    // Recognised: realisation 300 of 900 recognised (the 100 of Mancato
    // Reddito is not added), 40 % is 360: refused.
    dialogs.expectMessageContaining("non è possibile procedere alla compilazione automatica del Riconosciuto.");
    EXPECT_EQ(VerificaPercentualiRealizzazioneAuto(7), "\r\n1003");
    dialogs.verify();
    // One share not yet recognised: consuntivo amounts for all, the
    // realisation share's 400 of 1000 reaches 40 %.
    receipts(
        "UPDATE GiustifCorsi SET RiconosciutoQuotaParte = Null, QuotaParteEuro = 400 WHERE ProgrGiustificativo "
        "= '000010'");
    EXPECT_EQ(VerificaPercentualiRealizzazioneAuto(7), "");
    EXPECT_FALSE(TutteQuoteParteRiconosciute(kIntervento));
}

TEST_F(RealisationPercentagesTest, OperationCheckEndsTheProgramWithoutARealisationItem) {
    buildWithRealisation(300, 100);
    receipts("UPDATE VociSpesa SET Descrizione = 'Altro' WHERE CodVoceSpesa = 'b'");
    dialogs.expectMessageContaining("Non è stato possibile individuare la voce di spesa relativa alla Realizzazione.")
        .withTitle("Voce Spesa 'Realizzazione' non individuata.");
    EXPECT_THROW(VerificaPercentualiRealizzazioneAuto(7), kl::ProgramEnded);
    dialogs.verify();
    // The activity and dossier checks pass without one.
    EXPECT_TRUE(check());
}

}  // namespace
