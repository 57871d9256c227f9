#include "QuoteShareRulesFixture.h"

#include "core/Globals.h"
#include "core/ReceiptsConnection.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Database.h"
#include "platform/db/StatementFailure.h"
#include "receipts/CifAdjustment.h"
#include "receipts/CifChecks.h"
#include "receipts/DelegationPercentage.h"
#include "receipts/ReceiptsLink.h"
#include "receipts/RecognisedTotals.h"

namespace {

using namespace kl::test::fixture;

class CifRulesTest : public receipts_test::QuoteShareRulesFixture {
protected:
    ~CifRulesTest() override {
        ChiudiDbVX7310();
        g_Autocertificato.clear();
    }
    // A paid CIF share of the intervention for the CIF year.
    void addCifShare(const QString& anno, double riconosciuto) {
        dossier.addReceipt({.progr = kGiustifCif,
                            .annualita = anno,
                            .descrizione = "CIF " + anno,
                            .data = QDate(2009, 12, 31),
                            .dataQuietanza = QDate(2009, 12, 31),
                            .costoIndiretto = "S"});
        dossier.addQuoteShare(kGiustifCif, anno, kIntervento, "e", 1, riconosciuto, 100)
            .set("RiconosciutoQuotaParte", riconosciuto);
    }
    // The recognised total T of section 1 (work copy and final table).
    void setRecognisedTotal(double t) {
        sql("DELETE * FROM Riconosciuti_Provvi");
        sql("DELETE * FROM Riconosciuti");
        for (const char* table : {"Riconosciuti", "Riconosciuti_Provvi"})
            sql(QStringLiteral("INSERT INTO ") + table +
                " (IdAttivita, Cod_Gruppo_M, Cod_Spesa_M, Totale_Spesa_Euro) VALUES (1003, 11, 1, " +
                QString::number(t, 'f', 2) + ")");
    }
    QString cifShares() {
        QStringList rows;
        ApriConnessioneVX7310("MULTIUTENZA");
        const auto rs = g_cnVX7310->openRecordset(
            "SELECT AnnualitaCIF, RiconosciutoQuotaParte FROM GiustifCorsi "
            "WHERE ProgrGiustificativo = '000000' AND IdAttivita = 1003 ORDER "
            "BY AnnualitaCIF",
            kl::RecordsetType::Snapshot);
        for (; !rs->eof(); rs->moveNext()) rows << kl::CStr(rs->field(0)) + "=" + kl::CStr(rs->field(1));
        return rows.join(' ');
    }

    // 400 recognised on the intervention, CIF shares of 60, 50 and 30 on
    // three annualities, the real-cost choice, the receipts database open
    // as the adjustment holds it.
    void treAnnualitaACostoReale() {
        addPaidShare("000010", kIntervento, "b", 1, 400, 400);
        addCifShare("2021", 60);
        addCifShare("2022", 50);
        addCifShare("2023", 30);
        build();
        receipts("UPDATE ConvenzioneSceltaCIFAnnualita SET ForfaitCIF = 'N'");
        ChiudiConnessioneVX7310();
        ApriDbVX7310();
    }
};

TEST_F(CifRulesTest, RealCostAdjustmentCapsTheEarliestAnnualitiesFirst) {
    treAnnualitaACostoReale();
    EXPECT_DOUBLE_EQ(SommaRiconosciutoSenzaVociEQDAO(kIntervento), 400);
    EXPECT_DOUBLE_EQ(SommaRiconosciutoVociEQDAO(kIntervento), 140);
    dialogs
        .expectMessage(
            "Per l'attività 1003 è stato necessario ridurre da euro 140 ad euro 100 l'importo riconosciuto "
            "della quota parte relativa ai costi indiretti di funzionamento.")
        .withTitle("Resoconto aggiornamento automatico");
    EXPECT_TRUE(AdeguaQuotaParteCIFForfait(kIntervento));
    dialogs.verify();
    ChiudiDbVX7310();
    EXPECT_EQ(cifShares(), "2021=60 2022=40");
}

TEST_F(CifRulesTest, FlatRateAdjustmentSetsTwentyPercentOfTheDirectCosts) {
    addPaidShare("000010", kIntervento, "b", 1, 400, 400);
    addCifShare("2021", 60);
    addCifShare("2022", 50);
    build();
    ChiudiConnessioneVX7310();
    ApriDbVX7310();
    EXPECT_TRUE(AdeguaQuotaParteCIFForfait(kIntervento));
    ChiudiDbVX7310();
    EXPECT_EQ(cifShares(), "2021=80 2022=80");
    EXPECT_TRUE(dialogs.shown().empty());

    receipts("UPDATE Direttiva SET FlagForfaitCIF = 'N'");
    receipts("UPDATE GiustifCorsi SET RiconosciutoQuotaParte = 5 WHERE ProgrGiustificativo = '000000'");
    ChiudiConnessioneVX7310();
    ApriDbVX7310();
    EXPECT_TRUE(AdeguaQuotaParteCIFForfait(kIntervento)) << "a directive without the flat rate: nothing to do";
    ChiudiDbVX7310();
    EXPECT_EQ(cifShares(), "2021=5 2022=5");
}

TEST_F(CifRulesTest, AFailedAdjustmentChangesNoShare) {
    treAnnualitaACostoReale();
    {
        kl::db::StatementFailure failure("DELETE");
        EXPECT_FALSE(AdeguaQuotaParteCIFForfait(kIntervento));
        EXPECT_TRUE(failure.fired());
    }
    ChiudiDbVX7310();
    EXPECT_EQ(cifShares(), "2021=60 2022=50 2023=30");
    EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(CifRulesTest, AnnualitiesBeyondTheMaximumGetNothing) {
    addCifShare("2021", 60);
    addCifShare("2022", 50);
    addCifShare("2023", 30);
    build();
    ChiudiConnessioneVX7310();
    ApriDbVX7310();
    EXPECT_EQ(RipartisciRiconosciutoCIFAnnualita(kIntervento, 100), 3);
    ASSERT_EQ(g_QuoteCIFAnnualita.size(), 4);
    EXPECT_EQ(g_QuoteCIFAnnualita[1].AnnualitaCIF, "2021");
    EXPECT_DOUBLE_EQ(g_QuoteCIFAnnualita[1].Importo, 60);
    EXPECT_DOUBLE_EQ(g_QuoteCIFAnnualita[2].Importo, 40);
    EXPECT_DOUBLE_EQ(g_QuoteCIFAnnualita[3].Importo, 0);
}

// The count or the amounts of the CIF shares that cannot be read change no
// share: as 0 they would set every share to the maximum, or delete them.
TEST_F(CifRulesTest, CifSharesThatCannotBeReadAreNotAdjusted) {
    treAnnualitaACostoReale();
    for (const char* lettura : {"NumRec", "ORDER BY"}) {
        SCOPED_TRACE(lettura);
        kl::db::StatementFailure failure(lettura);
        EXPECT_FALSE(AdeguaQuotaParteCIFForfait(kIntervento));
        EXPECT_TRUE(failure.fired());
    }
    ChiudiDbVX7310();
    EXPECT_EQ(cifShares(), "2021=60 2022=50 2023=30");
}

// Annualities that reach the maximum to the cent keep their amounts, though
// 0.1 + 0.2 is a hair above 0.3 in binary; the later ones get nothing.
TEST_F(CifRulesTest, AnnualitiesReachingTheMaximumToTheCentKeepTheirAmounts) {
    addCifShare("2021", 0.1);
    addCifShare("2022", 0.2);
    addCifShare("2023", 0.3);
    build();
    ChiudiConnessioneVX7310();
    ApriDbVX7310();
    EXPECT_EQ(RipartisciRiconosciutoCIFAnnualita(kIntervento, 0.3), 3);
    ASSERT_EQ(g_QuoteCIFAnnualita.size(), 4);
    EXPECT_EQ(g_QuoteCIFAnnualita[1].Importo, 0.1);
    EXPECT_EQ(g_QuoteCIFAnnualita[2].Importo, 0.2);
    EXPECT_EQ(g_QuoteCIFAnnualita[3].Importo, 0);
}

TEST_F(CifRulesTest, RealCostCheckAllowsTwentyPercentOfTheTotalAndOffersTheUpdate) {
    addCifShare("2021", 200);
    build();
    g_Autocertificato = "S";
    setRecognisedTotal(1000);
    EXPECT_TRUE(VerificaCIFNonForfait(kIntervento, "Provvi"));
    receipts("UPDATE GiustifCorsi SET RiconosciutoQuotaParte = 200.01 WHERE ProgrGiustificativo = '000000'");
    dialogs.expectMessageContaining("La percentuale dei costi indiretti sul totale è pari al: 20,0010%")
        .withTitle("Gestione CIF NON a forfait");
    dialogs.expectMessageContaining("Procedere ora con l'aggiornamento?").answer(kl::Answer::Yes);
    EXPECT_FALSE(VerificaCIFNonForfait(kIntervento, "Provvi")) << "still False after the update";
    dialogs.verify();
    EXPECT_EQ(cifShares(), "2021=200");
    EXPECT_TRUE(VerificaCIFNonForfait(kIntervento, "Provvi"));

    g_Autocertificato = "N";
    receipts("UPDATE GiustifCorsi SET RiconosciutoQuotaParte = 900 WHERE ProgrGiustificativo = '000000'");
    EXPECT_TRUE(VerificaCIFNonForfait(kIntervento, "Provvi")) << "not self-certified";
}

TEST_F(CifRulesTest, RealCostCheckWithSeveralCifSharesOnlyNotes) {
    addCifShare("2021", 150);
    addCifShare("2022", 100);
    build();
    g_Autocertificato = "S";
    setRecognisedTotal(1000);
    dialogs.expectMessageContaining("il totale riconosciuto dei Costi Indiretti è pari ad euro 250");
    dialogs.expectMessage(
        "Si fa notare che per l'attività 1003 esiste più di una quota parte CIF (su annualità CIF "
        "diverse).");
    EXPECT_FALSE(VerificaCIFNonForfait(kIntervento, "definitivo"));
    dialogs.verify();
    EXPECT_EQ(cifShares(), "2021=150 2022=100");
}

TEST_F(CifRulesTest, FlatRateCheckExpectsASixthOfTheTotal) {
    addPaidShare("000010", kIntervento, "b", 1, 500, 500);
    addCifShare("2021", 100.009);
    build();
    g_Autocertificato = "S";
    setRecognisedTotal(600);
    for (const auto& [c, passes] :
         {std::pair{100.009, true}, std::pair{99.995, true}, std::pair{100.01, false}, std::pair{0.0, false}}) {
        receipts("UPDATE GiustifCorsi SET RiconosciutoQuotaParte = " + QString::number(c, 'f', 3) +
                 " WHERE ProgrGiustificativo = '000000'");
        if (!passes)
            dialogs.expectMessageContaining("Accedere alla sezione Riconosciuto")
                .withTitle("Controllo Percentuali CIF a Forfait");
        EXPECT_EQ(VerificaCIFForfait(kIntervento, "Provvi"), passes) << c;
        dialogs.verify();
    }
    EXPECT_EQ(dialogs.messages().size(), 2);
    EXPECT_TRUE(dialogs.messages().at(0).contains("( pari ad euro 100,01 ) non corrisponde al 20%"));
    // A cent away from 280 fails, whichever way the doubles hold the cent.
    setRecognisedTotal(1680);
    for (const double c : {280.01, 279.99}) {
        receipts("UPDATE GiustifCorsi SET RiconosciutoQuotaParte = " + QString::number(c, 'f', 2) +
                 " WHERE ProgrGiustificativo = '000000'");
        dialogs.expectMessageContaining("Accedere alla sezione Riconosciuto")
            .withTitle("Controllo Percentuali CIF a Forfait");
        EXPECT_FALSE(VerificaCIFForfait(kIntervento, "Provvi")) << c;
        dialogs.verify();
    }
    setRecognisedTotal(0);
    EXPECT_TRUE(VerificaCIFForfait(kIntervento, "Provvi"));
}

TEST_F(CifRulesTest, DossierCheckRunsEveryPassAfterAFailure) {
    addCifShare("2021", 300);
    build();
    g_Autocertificato = "S";
    setRecognisedTotal(1000);
    sql("UPDATE Corsi SET Rendicontato = 'S' WHERE IdAttivita = 1003");
    ApriConnessioneVX7310("MULTIUTENZA");
    // Real-cost CIF of 300 on a total of 1000 exceeds 20 %; the fixture's
    // flat-rate share (course 1001) makes the flat-rate pass run as well,
    // where 300 is not a sixth of 1000.
    dialogs.expectMessageContaining("il totale riconosciuto dei Costi Indiretti è pari ad euro 300");
    dialogs.expectMessageContaining("Procedere ora con l'aggiornamento?").answer(kl::Answer::No);
    dialogs.expectMessageContaining("L'importo ammissibile della quota parte CIF ( pari ad euro 300 )");
    EXPECT_FALSE(VerificaCIFPratica(kNumPratica));
    dialogs.verify();
    EXPECT_EQ(cifShares(), "2021=300") << "the update was declined";
}

TEST_F(CifRulesTest, DelegatedSharesUpToThirtyPercent) {
    addPaidShare("000010", kIntervento, "b", 1, 400, 300);
    build();
    receipts("UPDATE GiustifCorsi SET QPdelegata = 'S' WHERE ProgrGiustificativo = '000010'");
    setRecognisedTotal(1000);
    struct Case {
        double d;
        bool passes;
    };
    for (const Case& c : {Case{300, true}, Case{300.04, true}, Case{300.1, false}, Case{-5, true}}) {
        receipts("UPDATE GiustifCorsi SET RiconosciutoQuotaParte = " + QString::number(c.d, 'f', 2) +
                 " WHERE ProgrGiustificativo = '000010'");
        if (!c.passes) dialogs.expectMessageContaining("eccede il valore massimo (30 %)");
        EXPECT_EQ(VerificaPercentualeDelega(kIntervento, "Provvi"), c.passes) << c.d;
        dialogs.verify();
    }
    ASSERT_EQ(dialogs.messages().size(), 1);
    EXPECT_EQ(dialogs.messages().at(0),
              "Per l'attività 1003\r\nil totale delle quote parte delegate è pari ad euro 300,1\r\nsu un totale di "
              "euro: 1000\r\n La percentuale delegata è pari al: 30,01%\r\n\r\nLa percentuale delle quote parte "
              "delegate dell'attività eccede il valore massimo (30 %)\r\nNon sarà possibile procedere alla stampa "
              "del modello R1.");
    setRecognisedTotal(0);
    receipts("UPDATE GiustifCorsi SET RiconosciutoQuotaParte = 500 WHERE ProgrGiustificativo = '000010'");
    EXPECT_TRUE(VerificaPercentualeDelega(kIntervento, "Provvi")) << "no total: 0 %";

    sql("UPDATE Corsi SET Rendicontato = 'S' WHERE IdAttivita = 1003");
    setRecognisedTotal(1000);
    dialogs.expectMessageContaining("La percentuale delegata è pari al: 50,00%");
    EXPECT_FALSE(VerificaPercentualeDelegaPratica(kNumPratica, "Definitivo"));
    dialogs.verify();
}

// A recognised total T that cannot be read is no 0: the CIF check tells it
// and fails, and the delegation check lets it reach its caller, where 0
// would have let a share of 500 on a total of 600 pass.
TEST_F(CifRulesTest, ChecksWhoseRecognisedTotalCannotBeReadNeverPass) {
    addPaidShare("000010", kIntervento, "b", 1, 500, 500);
    addCifShare("2021", 100);
    build();
    g_Autocertificato = "S";
    setRecognisedTotal(600);
    receipts("UPDATE GiustifCorsi SET QPdelegata = 'S' WHERE ProgrGiustificativo = '000010'");
    EXPECT_TRUE(VerificaCIFForfait(kIntervento, "Provvi")) << "100 is a sixth of 600";
    {
        kl::db::StatementFailure guasto("ImportoTotaleRiconosciutoDaRevisore");
        dialogs.expectMessageContaining("VerificaCIFForfait - attività 1003 - 3035 - ");
        EXPECT_FALSE(VerificaCIFForfait(kIntervento, "Provvi"));
        EXPECT_TRUE(guasto.fired());
        dialogs.verify();
    }
    {
        kl::db::StatementFailure guasto("ImportoTotaleRiconosciutoDaRevisore");
        EXPECT_THROW(VerificaPercentualeDelega(kIntervento, "Provvi"), kl::AppError);
        EXPECT_TRUE(guasto.fired());
    }
    EXPECT_EQ(dialogs.messages().size(), 1);
}

}  // namespace
