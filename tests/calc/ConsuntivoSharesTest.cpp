#include "ClientCompanySharesFixture.h"

#include "calc/ClientCompanyShareState.h"
#include "calc/ClientCompanyShares.h"
#include "calc/ConsuntivoShares.h"
#include "calc/RealisedItemsMaturato.h"
#include "core/Globals.h"
#include "platform/base/AppError.h"
#include "platform/base/EndProgram.h"
#include "platform/db/Recordset.h"

namespace {

const QString kNessunaAzienda = QStringLiteral(
    "ATTENZIONE: nessuna azienda committente trovata per l'attività formativa con Id=5001.\r\n"
    "Impossibile procedere con il ricalcolo. Operazione interrotta");

class ConsuntivoSharesTest : public ClientCompanySharesFixture {
protected:
    EsitoQuote chiusura(const QString& modo = QStringLiteral("S")) {
        return AggTabQuoteConsuntivoChiusura(kAttivita, QStringLiteral("QuotePubblichePrivate40"), modo);
    }
    QStringList quote40() { return quote(QStringLiteral("QuotePubblichePrivate40")); }
    QStringList quotePeriodo() { return quote(QStringLiteral("QuotePubblichePrivatePeriodo")); }
    bool rsQuoteAperto() { return moduloQuote().g_rsQuote != nullptr; }
};

TEST_F(ConsuntivoSharesTest, TheWorkedExampleAtClosingIsStoredPerCompanyInReadingOrder) {
    esempioChiusura();
    const EsitoQuote esito = chiusura();
    EXPECT_TRUE(esito.calcolato);
    EXPECT_FALSE(esito.totalePrivato.has_value());
    // A keeps its net parts; B's public share is capped at its approved 3,500.
    EXPECT_EQ(quote40(), (QStringList{quota("A", 4500, 600), quota("B", 3500, 400)}));
    const auto& v = moduloQuote().VettQuoteConsuntivo;
    ASSERT_EQ(v.size(), 2u);
    EXPECT_EQ(v[0].AzIpAddress, "A");
    EXPECT_EQ(v[0].TaglioAllieviPubblico, 900);
    EXPECT_EQ(v[1].QuotaPubblicaNetta, 3600);
    EXPECT_FALSE(rsQuoteAperto());
}

TEST_F(ConsuntivoSharesTest, VariantsOfTheClosingExample) {
    struct Caso {
        const char* nome;
        const char* modifica;
        QStringList attese;
    };
    const std::vector<Caso> casi = {
        // B drops out: what it would have had (3,600 public, 400 private)
        // comes off the trainee cut first, which leaves none; A is capped.
        {"no trainee left",
         "UPDATE AziendeCorsi SET NumAllievi = 0 WHERE StatoAvanzamento = 40 AND AzIpAddress = 'B'",
         {quota("A", 5000, 600), quota("B", 0, 0)}},
        {"no consuntivo row",
         "DELETE * FROM AziendeCorsi WHERE StatoAvanzamento = 40 AND AzIpAddress = 'B'",
         {quota("A", 5000, 600), quota("B", 0, 0)}},
        // Gains and losses cancel: nobody bears a trainee cut.
        {"trainees lost cancel out",
         "UPDATE AziendeCorsi SET NumAllievi = 5 WHERE StatoAvanzamento = 40",
         {quota("A", 5000, 600), quota("B", 3500, 400)}},
        // 5,100 x 20 > 600 x 100: the private share rises to the minimum.
        {"private below the minimum",
         "UPDATE AziendeCorsi SET PercMinPrivato = 20 WHERE StatoAvanzamento = 40 AND AzIpAddress = 'A'",
         {quota("A", 4080, 1020), quota("B", 3500, 400)}},
        {"minimum 100 percent",
         "UPDATE AziendeCorsi SET PercMinPrivato = 100 WHERE StatoAvanzamento = 40 AND AzIpAddress = 'A'",
         {quota("A", 0, 5100), quota("B", 3500, 400)}},
        // PbR 11,000 above PbI: no not-realised cut (never negative); MatPb
        // 9,900 leaves a trainee cut of 100, all A's. A: 5,900 + 600 is over
        // the minimum's reach (6,500 x 10 > 60,000), so 650 private, 5,850
        // public capped at 5,000; B: 4,400 x 10 > 40,000, 440 and 3,960
        // capped at 3,500.
        {"realised above approved",
         "UPDATE Corsi_Spese_Approvate SET Euro = 1100 WHERE IdAttivita = 5001 AND Cod_Gruppo = 40 AND Cod_Spesa = 1",
         {quota("A", 5000, 650), quota("B", 3500, 440)}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        sql("DELETE * FROM AziendeCorsi");
        sql("DELETE * FROM Corsi_Spese_Approvate WHERE IdAttivita = 5001");
        sql("DELETE * FROM Val_Att_e_Ore WHERE IdAttivita = 5001");
        esempioChiusura();
        sql(QString::fromUtf8(c.modifica));
        EXPECT_TRUE(chiusura().calcolato);
        EXPECT_EQ(quote40(), c.attese);
    }
}

TEST_F(ConsuntivoSharesTest, ModeNReadsTheConsuntivoWorkCopy) {
    esempioChiusura();
    tabellaDiLavoro("AziendeCorsi40_Provvi");
    azienda(kAttivita, 40, "A", {"NumAllievi=6", "PercMinPrivato=0"}, "AziendeCorsi40_Provvi");
    azienda(kAttivita, 40, "B", {"NumAllievi=1", "PercMinPrivato=0"}, "AziendeCorsi40_Provvi");
    EXPECT_TRUE(chiusura("N").calcolato);
    // Only B lost trainees (3): it bears the whole trainee cut of 900.
    EXPECT_EQ(quote40(), (QStringList{quota("A", 5000, 600), quota("B", 2700, 400)}));
}

TEST_F(ConsuntivoSharesTest, AFailedSplitLeavesTheTableEmptyAndNothingOpen) {
    esempioChiusura();
    ASSERT_TRUE(chiusura().calcolato);  // the table now holds rows
    sql("DELETE * FROM Val_Att_e_Ore WHERE IdAttivita = 5001 AND Quadrimestre = 99");
    dialogs.expectMessageContaining(QStringLiteral("Errore: 3021 - "))
        .withTitle(QStringLiteral("Calcolo Quote Pubblica e Private Maturate"))
        .withIcon(kl::Icon::Critical);
    const EsitoQuote esito = chiusura();
    EXPECT_FALSE(esito.calcolato);
    EXPECT_TRUE(dialogs.messages().last().endsWith(
        "\r\ndurante il calcolo della Quota Pubblica Maturata e della Quota di Cofinanziamento Maturata per il corso "
        "5001"));
    EXPECT_TRUE(quote40().isEmpty());
    EXPECT_TRUE(moduloQuote().VettQuoteConsuntivo.empty());
    EXPECT_FALSE(rsQuoteAperto());
}

TEST_F(ConsuntivoSharesTest, EmptyOrZeroApprovedFiguresFailThroughTheErrorPath) {
    const std::vector<std::pair<QString, QString>> casi = {
        {"UPDATE AziendeCorsi SET NumAllievi = 0 WHERE StatoAvanzamento = 18",
         erroreMaturate(11, "Divisione per zero")},
        {"UPDATE AziendeCorsi SET ContribPubblico = Null WHERE AzIpAddress = 'B'",
         erroreMaturate(94, "Uso non valido di Null")},
        {"UPDATE AziendeCorsi SET PercMinPrivato = Null WHERE StatoAvanzamento = 40",
         erroreMaturate(94, "Uso non valido di Null")},
    };
    for (const auto& [modifica, messaggio] : casi) {
        SCOPED_TRACE(modifica.toStdString());
        sql("DELETE * FROM AziendeCorsi");
        sql("DELETE * FROM Corsi_Spese_Approvate WHERE IdAttivita = 5001");
        sql("DELETE * FROM Val_Att_e_Ore WHERE IdAttivita = 5001");
        esempioChiusura();
        sql(modifica);
        dialogs.expectMessage(messaggio);
        EXPECT_FALSE(chiusura().calcolato);
        dialogs.verify();
        EXPECT_TRUE(quote40().isEmpty());
    }
}

TEST_F(ConsuntivoSharesTest, NoCompanyKeepsTheVectorOfThePreviousCallAndEmptiesTheTable) {
    esempioChiusura();
    ASSERT_TRUE(chiusura().calcolato);
    sql("DELETE * FROM AziendeCorsi WHERE StatoAvanzamento = 18");
    dialogs.expectMessage(kNessunaAzienda)
        .withTitle(QStringLiteral("Ricalcolo Quote Pubbliche e Private a Consuntivo"))
        .withIcon(kl::Icon::Critical);
    EXPECT_FALSE(chiusura().calcolato);
    EXPECT_TRUE(quote40().isEmpty());
    EXPECT_EQ(moduloQuote().VettQuoteConsuntivo.size(), 2u);
    EXPECT_FALSE(rsQuoteAperto());
}

// --- The matured value of the realised items (course 3001 of CalcFixture) ---

class RealisedItemsTest : public ClientCompanySharesFixture {
protected:
    void SetUp() override {
        ClientCompanySharesFixture::SetUp();
        sql("UPDATE Corsi_Spese_Approvate SET Allievi_Valore = 12 WHERE IdAttivita = 3001");
        sql("UPDATE Corsi_Spese_Approvate SET Allievi_Valore = 8 WHERE IdAttivita = 3002");
        sql("UPDATE Corsi_Spese_Approvate SET Allievi_Valore = 2 WHERE IdAttivita = 3003");
    }
};

TEST_F(RealisedItemsTest, EachCountingCodeAloneAndWithTheMergedCourses) {
    struct Caso {
        int spesa;
        double solo;
        double conAccorpati;
    };
    // Euro 10; 3001: 12 trainees, 200 hours, 30 declared hours, TotEuro
    // 1,000; merged 3002: 8, 100, 8 hours, 300; 3003: 2, 50, 4 hours, 200
    // (its stage-30 row of 5,000 does not count).
    const Caso casi[] = {
        {1, 24000, 33000},  // 10 x 12 x 200; 10 x (2,400 + 800 + 100)
        {4, 120, 220},      // 10 x 12; 10 x (12 + 8 + 2)
        {5, 3600, 4320},    // code 10: 10 x 12 x 30; 10 x (360 + 64 + 8)
        {6, 300, 420},      // code 13: 10 x 30; 10 x (30 + 8 + 4)
        {7, 1000, 1500},    // code 99: TotEuro; 1,000 + 300 + 200
        {8, 0, 0},          // 14
        {9, 0, 0},          // 15
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.spesa);
        EXPECT_EQ(MaturatoVocePerCodiceConteggio(kCorso, 2009, 1, 30, quint8(c.spesa), false), c.solo);
        EXPECT_EQ(MaturatoVocePerCodiceConteggio(kCorso, 2009, 1, 30, quint8(c.spesa), true), c.conAccorpati);
    }
    // Year 0 stands for any year; a year without declared rows gives 0.
    EXPECT_EQ(MaturatoVocePerCodiceConteggio(kCorso, 0, 1, 30, 7, false), 1000);
    EXPECT_EQ(MaturatoVocePerCodiceConteggio(kCorso, 2008, 1, 30, 7, false), 0);
    EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(RealisedItemsTest, UnhandledCodesTypesAndStructures) {
    dialogs
        .expectMessage(QStringLiteral("ANOMALIA: codice conteggio 77 sulla spesa 30.10 non riconosciuto. Contattare "
                                      "il servizio di assistenza V.M.T. riportando questo messaggio"))
        .withTitle("KL5500")
        .withIcon(kl::Icon::Critical);
    EXPECT_EQ(MaturatoVocePerCodiceConteggio(kCorso, 2009, 1, 30, 10, false), 0);
    dialogs.verify();

    // Structure "N": "C" counts the merged courses, "I" does not.
    EXPECT_EQ(MaturatoVoce(kCorso, 2009, 1, 30, 4, "C"), 220);
    EXPECT_EQ(MaturatoVoce(kCorso, 2009, 1, 30, 4, "I"), 120);
    g_StrutturaProgetto = "S";
    EXPECT_EQ(MaturatoVoce(kCorso, 2009, 1, 30, 4, "C"), 120);
    EXPECT_EQ(MaturatoVoce(kCorso, 2009, 1, 30, 4, "P"), 0);
    dialogs
        .expectMessage(QStringLiteral("ANOMALIA: tipo attività c non riconosciuto. Contattare il servizio di "
                                      "assistenza V.M.T. riportando questo messaggio"))
        .withTitle("KL5500");
    EXPECT_EQ(MaturatoVoce(kCorso, 2009, 1, 30, 4, "c"), 0);
    dialogs.verify();
    g_StrutturaProgetto = "X";
    dialogs.expectMessage(
        QStringLiteral("Tipo di struttura della direttiva non gestito. Contattare il V.M.T. riportando questo "
                       "messaggio."));
    EXPECT_THROW(MaturatoVoce(kCorso, 2009, 1, 30, 4, "C"), kl::ProgramEnded);
}

TEST_F(RealisedItemsTest, SumsOfAKindAndARealisedItemWithoutItsApprovedRow) {
    esempioChiusura();
    EXPECT_EQ(MaturatoVociRealizzate(kAttivita, 2009, 99, "C", "N"), 9000);
    EXPECT_EQ(MaturatoVociRealizzate(kAttivita, 2009, 99, "C", "S"), 1000);
    EXPECT_EQ(MaturatoVociRealizzate(kAttivita, 2009, 1, "C", "N"), 0);
    sql("DELETE * FROM Corsi_Spese_Approvate WHERE IdAttivita = 5001 AND Cod_Gruppo = 41");
    EXPECT_EQ(errorNumberOf([&] { MaturatoVociRealizzate(kAttivita, 2009, 99, "C", "S"); }), 3021);
}

// --- The consuntivo split of the working period (1 of 2009) ---

class PeriodSharesTest : public ConsuntivoSharesTest {
protected:
    // Two companies of 6 and 4 approved trainees and 600 and 400 approved
    // public contribution; PbI 1,000 all realised in the period, MatPb 900.
    void esempioPeriodo(const QString& allieviA, const QString& allieviB) {
        voceApprovata(kAttivita, 40, 1, 4, 100, 1000, "10");
        dichiarata(kAttivita, 2009, 1, 40, 1, "9", "0");
        azienda(kAttivita, 18, "A", {"NumAllievi=6", "ContribPubblico=600", "PercMinPrivato=0"});
        azienda(kAttivita, 18, "B", {"NumAllievi=4", "ContribPubblico=400", "PercMinPrivato=0"});
        dichiarazione("AziendeCorsiDichiarazioni_Provvi", kAttivita, "2009", 1, "A", allieviA);
        dichiarazione("AziendeCorsiDichiarazioni_Provvi", kAttivita, "2009", 1, "B", allieviB);
        // Rows of another period are not the period's.
        dichiarazione("AziendeCorsiDichiarazioni_Provvi", kAttivita, "2008", 1, "B", "0");
    }
    EsitoQuote periodo() {
        return AggTabQuoteConsuntivoPeriodo(kAttivita, QStringLiteral("QuotePubblichePrivatePeriodo"), "A");
    }
};

TEST_F(PeriodSharesTest, TheTraineesOfThePeriodDecideTheCut) {
    esempioPeriodo("5", "4");
    EXPECT_TRUE(periodo().calcolato);
    EXPECT_EQ(quotePeriodo(), (QStringList{quota("A", 500, 0), quota("B", 400, 0)}));
    EXPECT_EQ(g_CriteriPeriodo, " AnnoSolare='2009' AND Quadrimestre=1");

    // The stage-18 percentage counts, one written only at stage 40 does not.
    sql("UPDATE AziendeCorsi SET PercMinPrivato = 20 WHERE AzIpAddress = 'A'");
    azienda(kAttivita, 40, "B", {"NumAllievi=4", "PercMinPrivato=50"});
    EXPECT_TRUE(periodo().calcolato);
    EXPECT_EQ(quotePeriodo(), (QStringList{quota("A", 400, 100), quota("B", 400, 0)}));
}

TEST_F(PeriodSharesTest, TheClosingPeriodSplitAgainstTheSplitAtClosing) {
    esempioChiusura();
    sql("UPDATE AziendeCorsi SET PercMinPrivato = 10 WHERE StatoAvanzamento = 18");
    dichiarazione("AziendeCorsiDichiarazioni_Provvi", kAttivita, "2009", 99, "A", "3");
    dichiarazione("AziendeCorsiDichiarazioni_Provvi", kAttivita, "2009", 99, "B", "4");
    g_QuadrimestreNum = 99;
    // The same trainees and percentages: the same shares.
    ASSERT_TRUE(chiusura().calcolato);
    ASSERT_TRUE(periodo().calcolato);
    EXPECT_EQ(quotePeriodo(), quote40());
    EXPECT_EQ(quotePeriodo(), (QStringList{quota("A", 4500, 600), quota("B", 3500, 400)}));
    // Each takes the trainees and percentages of its own rows.
    sql("UPDATE AziendeCorsi SET PercMinPrivato = 20 WHERE StatoAvanzamento = 40 AND AzIpAddress = 'A'");
    sql("UPDATE AziendeCorsiDichiarazioni_Provvi SET NumAllievi = 2 WHERE AzIpAddress = 'B'");
    ASSERT_TRUE(chiusura().calcolato);
    ASSERT_TRUE(periodo().calcolato);
    EXPECT_EQ(quote40(), (QStringList{quota("A", 4080, 1020), quota("B", 3500, 400)}));
    // B lost 2 of its 4: the trainee cut of 900 is shared 3 to A, 2 to B.
    EXPECT_EQ(quotePeriodo(), (QStringList{quota("A", 4860, 600), quota("B", 3240, 400)}));
}

TEST_F(PeriodSharesTest, ACompanyWithoutTraineesInThePeriodDropsOut) {
    esempioPeriodo("6", "0");
    EXPECT_TRUE(periodo().calcolato);
    EXPECT_EQ(quotePeriodo(), (QStringList{quota("A", 600, 0), quota("B", 0, 0)}));
}

TEST_F(PeriodSharesTest, TheCriteriaStayAfterALaterFailureAndNoCompanyLeavesThemAlone) {
    esempioPeriodo("Null", "4");
    dialogs.expectMessage(erroreMaturate(94, "Uso non valido di Null"));
    EXPECT_FALSE(periodo().calcolato);
    EXPECT_EQ(g_CriteriPeriodo, " AnnoSolare='2009' AND Quadrimestre=1");
    EXPECT_TRUE(quotePeriodo().isEmpty());

    g_CriteriPeriodo = "prima";
    sql("DELETE * FROM AziendeCorsi");
    dialogs.expectMessage(kNessunaAzienda);
    EXPECT_FALSE(CalcoloQuoteConsuntivoPeriodo(kAttivita));
    EXPECT_EQ(g_CriteriPeriodo, "prima");
}

}  // namespace
