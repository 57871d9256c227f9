// The CIF rules of the quote-share review: the per-activity rule with its
// offers, the dossier-level check, the percentages, the flat-rate share and
// the CIF receipt's payment date.

#include "../../receipts/QuoteShareRulesFixture.h"

#include "core/Globals.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Database.h"
#include "platform/db/StatementFailure.h"
#include "rendiconto/review/ReviewCifRules.h"

#include <vector>

namespace {

using namespace kl::test::fixture;

const QString kDiretto = QStringLiteral("000010");

// The intervention 1003 with a paid direct share (b/1) and paid CIF receipts
// of the years 2021 and 2022; each case sets the amounts.
class CifRulesReviewTest : public receipts_test::QuoteShareRulesFixture {
protected:
    CifRulesReviewTest() {
        g_Autocertificato = QStringLiteral("S");
        addPaidShare(kDiretto, kIntervento, "b", 1, 5000);
        for (const char* anno : {"2021", "2022"}) {
            kl::test::FixtureDossier::Receipt cif;
            cif.progr = kGiustifCif;
            cif.annualita = QString::fromLatin1(anno);
            cif.dataQuietanza = QDate(2009, 12, 31);
            cif.costoIndiretto = QStringLiteral("S");
            dossier.addReceipt(cif);
        }
    }
    ~CifRulesReviewTest() override {
        g_Autocertificato.clear();
        g_Provenienza.clear();
    }

    // The dossier's choice, the auditor's total T, the direct costs D and
    // one CIF share per amount (years 2021, 2022).
    void situazione(bool forfait, double T, double D, const std::vector<double>& cif) {
        receipts(QStringLiteral("UPDATE ConvenzioneSceltaCIFAnnualita SET ForfaitCIF = '%1'").arg(forfait ? "S" : "N"));
        sql("DELETE * FROM Riconosciuti");
        sql(QStringLiteral("INSERT INTO Riconosciuti (IdAttivita, Cod_Gruppo_M, Cod_Spesa_M, Totale_Spesa_Euro) "
                           "VALUES (1003, 11, 1, %1)")
                .arg(T, 0, 'f', 2));
        receipts(QStringLiteral("UPDATE GiustifCorsi SET RiconosciutoQuotaParte = %1 WHERE ProgrGiustificativo = "
                                "'000010'")
                     .arg(D, 0, 'f', 2));
        receipts("DELETE FROM GiustifCorsi WHERE IdAttivita = 1003 AND ProgrGiustificativo = '000000'");
        int anno = 2021;
        for (const double c : cif)
            receipts(QStringLiteral("INSERT INTO GiustifCorsi (GrupOpe, Operatore, ProgrGiustificativo, IdAttivita, "
                                    "CodVoceSpesa, CodSottoVoceSpesa, QuotaParteEuro, RiconosciutoQuotaParte, "
                                    "AnnualitaCIF, QPdelegata) VALUES ('A', 417, '000000', 1003, 'e', 1, %1, %1, "
                                    "'%2', 'N')")
                         .arg(c, 0, 'f', 2)
                         .arg(anno++));
    }
    QString quoteCif() {
        QStringList righe;
        const auto rs = g_cnVX7310->openRecordset(
            "SELECT AnnualitaCIF, RiconosciutoQuotaParte FROM GiustifCorsi "
            "WHERE IdAttivita = 1003 AND ProgrGiustificativo = '000000' "
            "ORDER BY AnnualitaCIF",
            kl::RecordsetType::Snapshot);
        for (; !rs->eof(); rs->moveNext()) righe << kl::CStr(rs->field(0)) + "=" + kl::CStr(rs->field(1));
        return righe.join(' ');
    }
};

struct Caso {
    const char* descrizione;
    bool forfait;
    double T, D;
    std::vector<double> cif;
    const char* provenienza;
    QString messaggio;  // empty: none; the text is checked by its start
    QString titolo;
    kl::Answer risposta;
    bool esito;
    QString quoteDopo;
};

TEST_F(CifRulesReviewTest, TheActivitysCifRuleByModeAndCaller) {
    build();
    const QString flat = QStringLiteral(
        "Per l'attività 1003\r\nil totale riconosciuto dei Costi Indiretti è pari ad "
        "euro ");
    const QList<Caso> casi{
        {"flat rate at the limit", true, 1200, 1000, {200}, "", "", "", kl::Answer::Ok, true, "2021=200"},
        {"flat rate a cent over", true, 1200, 1000, {200.01}, "", "", "", kl::Answer::Ok, true, "2021=200,01"},
        {"flat rate two cents over",
         true,
         1200,
         1000,
         {200.02},
         "",
         flat + "200,02\r\nil totale dei costi diretti è pari ad euro 1000\r\n\r\nLa percentuale dei costi indiretti "
                "sui Costi Diretti è pari al: 20,0024%\r\nmentre il valore previsto è il 20%.\r\nSe l'importo "
                "riconosciuto dei Costi Indiretti non verrà allineato,\r\nnon sarà possibile procedere alla stampa "
                "del modello R1.\r\nIl valore corretto calcolato è pari a 200 euro\r\n\r\n(Utilizzare la funzione "
                "Verifica Compilazione presente nella sezione Riconosciuto Quote Parte)",
         "Gestione CIF a FORFAIT",
         kl::Answer::Ok,
         false,
         "2021=200,02"},
        {"flat rate off inside the window",
         true,
         1200,
         1000,
         {200.02},
         "Rendicon",
         "",
         "",
         kl::Answer::Ok,
         true,
         "2021=200,02"},
        {"flat rate without a total",
         true,
         0,
         1000,
         {150},
         "",
         flat + "150\r\nil totale dei costi diretti è pari ad "
                "euro 1000\r\n\r\nLa percentuale dei costi "
                "indiretti sui Costi Diretti è pari al: 15,0000%",
         "Gestione CIF a FORFAIT",
         kl::Answer::Ok,
         false,
         "2021=150"},
        {"flat rate, indirect costs the whole total",
         true,
         200,
         100,
         {200},
         "",
         flat + "200\r\nil totale dei costi diretti è pari ad euro 100\r\n\r\nLa percentuale dei costi indiretti "
                "sui Costi Diretti è pari al: n.d.%",
         "Gestione CIF a FORFAIT",
         kl::Answer::Ok,
         false,
         "2021=200"},
        {"real costs at the limit", false, 1000, 800, {200}, "", "", "", kl::Answer::Ok, true, "2021=200"},
        {"real costs over",
         false,
         1000,
         800,
         {200.01},
         "",
         flat + "200,01\r\nil totale dei costi diretti è pari ad euro 800\r\n\r\nLa percentuale dei costi indiretti "
                "sul totale è pari al: 20,0010%\r\nmentre il valore massimo è 20%.",
         "Gestione CIF a Costi Reali",
         kl::Answer::Ok,
         false,
         "2021=200,01"},
        {"real costs over with two CIF shares",
         false,
         1000,
         800,
         {150, 100},
         "Rendicon",
         flat + "250\r\nil totale dei costi diretti è pari ad euro 800\r\n\r\nLa percentuale dei costi indiretti "
                "sul totale è pari al: 25,0000%\r\n(il valore massimo è il 20%).",
         "Esistono più quote parte CIF.",
         kl::Answer::Ok,
         false,
         "2021=150 2022=100"},
        {"real costs over without a total", false, 0, 100, {200}, "Rendicon", "", "", kl::Answer::Ok, true, "2021=200"},
        {"real costs lowered",
         false,
         1000,
         800,
         {300},
         "Rendicon",
         "Per l'attività 1003 il totale riconosciuto dei Costi Indiretti è pari ad euro 300\r\nil totale dei costi "
         "riconosciuti (nella sezione Dati Certificato Riconosciuto) \r\nè pari ad euro 1000\r\n\r\nLa percentuale "
         "dei costi indiretti sul totale è pari al: 30,0000%\r\n(il valore massimo è il 20%).\r\nSe l'importo "
         "riconosciuto dei Costi Indiretti non verrà aggiornato al 20% ,\r\nnon sarà possibile procedere alla stampa "
         "del modello R1.\r\n\r\nRispondendo  'Sì'  l'importo riconosciuto dei costi indiretti verrà aggiornato al "
         "20%\r\n(pari ad euro 200)\r\nProcedere con la correzione?",
         "Gestione CIF a Costi Reali",
         kl::Answer::Yes,
         true,
         "2021=200"},
        {"real costs not lowered",
         false,
         1000,
         800,
         {300},
         "Rendicon",
         "Per l'attività 1003 il totale",
         "Gestione "
         "CIF a Costi "
         "Reali",
         kl::Answer::No,
         false,
         "2021=300"},
        {"no direct costs", true, 1000, 0, {500}, "", "", "", kl::Answer::Ok, true, "2021=500"},
    };
    for (const Caso& k : casi) {
        SCOPED_TRACE(k.descrizione);
        situazione(k.forfait, k.T, k.D, k.cif);
        g_Provenienza = QString::fromLatin1(k.provenienza);
        if (!k.messaggio.isEmpty()) dialogs.expectMessageContaining(k.messaggio).withTitle(k.titolo).answer(k.risposta);
        EXPECT_EQ(ControllaPercentualeCIFAttivita(kIntervento), k.esito);
        dialogs.verify();
        EXPECT_EQ(quoteCif(), k.quoteDopo);
    }
}

// Shares that cannot be counted are no count: the rule tells what could not
// be read and does not pass, offering neither the refusal of several shares
// nor the lowering; the share stays.
TEST_F(CifRulesReviewTest, CifSharesThatCannotBeCountedAreToldAndTheRuleFails) {
    build();
    situazione(false, 1000, 800, {300});
    g_Provenienza = QStringLiteral("Rendicon");
    kl::db::StatementFailure guasto("\"numRec\"");
    dialogs.expectMessage(
        "ContaQuoteParteCIF - quote parte CIF dell'attività 1003 - 3035 - Risorse di sistema esaurite.");
    EXPECT_FALSE(ControllaPercentualeCIFAttivita(kIntervento));
    EXPECT_TRUE(guasto.fired());
    dialogs.verify();
    EXPECT_EQ(quoteCif(), "2021=300");
}

// The real-cost limit on a recognised total is a fifth of it, to the cent
// with a half to the even digit: a total of 1.075 allows 0.22, where a
// fifth taken as 20 per hundred would round the other way.
TEST_F(CifRulesReviewTest, TheRealCostLimitIsAFifthOfTheRecognisedTotal) {
    build();
    const struct {
        const char* totale;
        const char* quoteDopo;
    } casi[] = {{"1.075", "2021=0,22"},
                {"0.225", "2021=0,04"},
                {"1.225", "2021=0,25"},
                {"5.625", "2021=1,12"},
                {"0.625", "2021=0,12"}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.totale);
        situazione(false, 0, 0.1, {3});
        sql(QStringLiteral("UPDATE Riconosciuti SET Totale_Spesa_Euro = %1 WHERE IdAttivita = 1003")
                .arg(QLatin1String(c.totale)));
        g_Provenienza = QStringLiteral("Rendicon");
        dialogs.expectMessageContaining(QStringLiteral("Per l'attività 1003 il totale"))
            .withTitle(QStringLiteral("Gestione CIF a Costi Reali"))
            .answer(kl::Answer::Yes);
        EXPECT_TRUE(ControllaPercentualeCIFAttivita(kIntervento));
        dialogs.verify();
        EXPECT_EQ(quoteCif(), c.quoteDopo);
    }
}

TEST_F(CifRulesReviewTest, AFailingLoweringLeavesTheSharesAsTheyWere) {
    build();
    situazione(false, 1000, 800, {300});
    g_Provenienza = QStringLiteral("Rendicon");
    dialogs.expectMessageContaining("Procedere con la correzione?").answer(kl::Answer::Yes);
    {
        kl::db::StatementFailure guasto(QStringLiteral("UPDATE GiustifCorsi SET RiconosciutoQuotaParte"), 0, 3035,
                                        kl::db::StatementFailure::Level::Program);
        EXPECT_EQ(errorNumberOf([] { ControllaPercentualeCIFAttivita(kIntervento); }), 3035)
            << "the failure reaches the caller";
    }
    dialogs.verify();
    EXPECT_EQ(quoteCif(), "2021=300");
}

// Without the auditor's total the rule cannot be applied: the user reads
// what could not be read, and the rule does not pass.
TEST_F(CifRulesReviewTest, ARecognisedTotalThatCannotBeReadIsToldAndDoesNotPass) {
    build();
    situazione(false, 1000, 800, {300});
    g_Provenienza = QStringLiteral("Rendicon");
    dialogs.expectMessageContaining("ControllaPercentualeCIFAttivita - attività 1003 - 3035 - ");
    {
        kl::db::StatementFailure guasto(QStringLiteral("ImportoTotaleRiconosciutoDaRevisore"));
        EXPECT_FALSE(ControllaPercentualeCIFAttivita(kIntervento));
        EXPECT_TRUE(guasto.fired());
    }
    dialogs.verify();
    EXPECT_EQ(quoteCif(), "2021=300");
}

TEST_F(CifRulesReviewTest, AFlatRateShareOnDirectTrainingIsOfferedForRemoval) {
    dossier.addFlatRateCifShare(kIntervento, 300);
    dossier.addReceipts("AziendeCorsi")
        .set("IdAttivita", kIntervento)
        .set("AzGruppoOperatore", kGrupOpe)
        .set("AzCodOperatore", kOperatore);
    build();
    sql("UPDATE Direttiva SET GestioneCommittenti = 'S'");
    const QString domanda = QStringLiteral(
        "ATTENZIONE: Per l'attività 1003 è stata rilevata la presenza di una quota parte CIF.\r\nQuesto rappresenta "
        "una anomalia perchè si tratta di formazione diretta. La quota parte deve essere rimossa.\r\nRimuovere ora "
        "tale quota parte?");
    situazione(true, 1200, 1000, {200});
    receipts(
        "INSERT INTO GiustifCorsi (GrupOpe, Operatore, ProgrGiustificativo, IdAttivita, CodVoceSpesa, "
        "CodSottoVoceSpesa, QuotaParteEuro, RiconosciutoQuotaParte, AnnualitaCIF) VALUES ('A', 417, '000000', "
        "1003, 'e', 31, 300, 0, '0000')");
    dialogs.expectMessage(domanda).withTitle("Presenza quota parte CIF non ammessa.").answer(kl::Answer::No);
    EXPECT_TRUE(ControllaPercentualeCIFAttivita(kIntervento)) << "the percentage check follows: 200 + 0 is right";
    dialogs.verify();
    EXPECT_EQ(quoteCif(), "0000=0 2021=200");

    dialogs.expectMessage(domanda).answer(kl::Answer::Yes);
    EXPECT_FALSE(ControllaPercentualeCIFAttivita(kIntervento));
    dialogs.verify();
    EXPECT_EQ(quoteCif(), "") << "every CIF share of the activity";
}

TEST_F(CifRulesReviewTest, TheRuleStandsAsideForUncertifiedDirectivesTransmittedReportsAndNoFlatRate) {
    build();
    situazione(true, 1200, 1000, {500});
    g_Autocertificato = QStringLiteral("N");
    EXPECT_TRUE(ControllaPercentualeCIFAttivita(kIntervento));
    g_Autocertificato = QStringLiteral("S");
    receipts("UPDATE Corsi SET CodPercorso = 3 WHERE IdAttivita = 1003");
    EXPECT_TRUE(ControllaPercentualeCIFAttivita(kIntervento)) << "no quote shares of its own";
    receipts("UPDATE Corsi SET CodPercorso = 1 WHERE IdAttivita = 1003");
    receipts("UPDATE Direttiva SET FlagForfaitCIF = 'N'");
    EXPECT_TRUE(ControllaPercentualeCIFAttivita(kIntervento));
    receipts("UPDATE Direttiva SET FlagForfaitCIF = 'S'");
    sql("UPDATE Corsi SET RendicontoTrasmesso = True WHERE IdAttivita = 1001");
    EXPECT_TRUE(ControllaPercentualeCIFAttivita(kIntervento));
}

TEST_F(CifRulesReviewTest, TheDossierCheckStopsAtTheFirstFailingReportedActivity) {
    build();
    situazione(true, 1200, 1000, {500});
    EXPECT_TRUE(ControllaPercentualiCIFPraticaRendicon()) << "no reported activity";
    sql("UPDATE Corsi SET Rendicontato = 'S'");
    dialogs.expectMessageContaining("Per l'attività 1003").withTitle("Gestione CIF a FORFAIT");
    EXPECT_FALSE(ControllaPercentualiCIFPraticaRendicon());
    dialogs.verify();
}

TEST_F(CifRulesReviewTest, PercentagesOfIndirectAndRealisationCosts) {
    build();
    situazione(false, 10000, 3000, {2000});
    EXPECT_EQ(CalcolaPercentualeCostiIndiretti(kIntervento), std::optional<double>(20));
    EXPECT_DOUBLE_EQ(CalcolaPercentualeRealizzazione(kIntervento), 30) << "item b is the directive's realisation";
    situazione(true, 6000, 3000, {1000});
    EXPECT_EQ(CalcolaPercentualeCostiIndiretti(kIntervento), std::optional<double>(20));
    situazione(true, 1000, 3000, {1000});
    EXPECT_EQ(CalcolaPercentualeCostiIndiretti(kIntervento), std::nullopt) << "indirect costs the whole total";
    EXPECT_EQ(TestoPercentualeCIF(std::nullopt), "n.d.");
    situazione(true, 0, 3000, {1000});
    EXPECT_EQ(CalcolaPercentualeCostiIndiretti(kIntervento), std::optional<double>(0));
    EXPECT_DOUBLE_EQ(CalcolaPercentualeRealizzazione(kIntervento), 0);
    situazione(false, 0, 3000, {12.5});
    EXPECT_EQ(CalcolaPercentualeCostiIndiretti(kIntervento), std::optional<double>(1250));
    receipts("UPDATE VociSpesa SET Descrizione = 'Attività' WHERE CodVoceSpesa = 'b'");
    situazione(false, 10000, 3000, {2000});
    EXPECT_DOUBLE_EQ(CalcolaPercentualeRealizzazione(kIntervento), 0) << "a directive without realisation item";
}

TEST_F(CifRulesReviewTest, TheFlatRateShareAndTheCifReceiptsPaymentDate) {
    build();
    EXPECT_TRUE(IsCIFaForfait("000000"));
    EXPECT_FALSE(IsCIFaForfait("000123"));
    receipts("UPDATE ConvenzioneSceltaCIFAnnualita SET ForfaitCIF = 'N'");
    EXPECT_FALSE(IsCIFaForfait("000000"));
    receipts("UPDATE Direttiva SET FlagForfaitCIF = 'N'");
    EXPECT_FALSE(IsCIFaForfait("000000"));

    EXPECT_EQ(leggiDataQuietanzaCIF(), "31/12/2009");
    receipts("UPDATE ElencoGiustif SET DataQuietanza = Null WHERE ProgrGiustificativo = '000000'");
    EXPECT_EQ(leggiDataQuietanzaCIF(), "");
    receipts("DELETE FROM ElencoGiustif WHERE ProgrGiustificativo = '000000'");
    EXPECT_EQ(leggiDataQuietanzaCIF(), "");
}

}  // namespace
