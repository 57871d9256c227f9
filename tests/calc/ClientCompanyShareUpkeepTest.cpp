#include "ClientCompanySharesFixture.h"

#include "calc/ClientCompanyAmountsCheck.h"
#include "calc/ClientCompanyDeclarationRows.h"
#include "core/Globals.h"
#include "platform/ui/RunMode.h"

namespace {

class ClientCompanyShareUpkeepTest : public ClientCompanySharesFixture {
protected:
    void SetUp() override {
        ClientCompanySharesFixture::SetUp();
        kl::setRawCommandLine(QString());
        g_Autocertificato = "N";
    }
    void TearDown() override { kl::setRawCommandLine(QString()); }

    // The closing declaration of the activity: item 40.1 (code 4, 100 x 10
    // trainees = 1,000) declared with 9; companies A and B with 6 and 4
    // approved trainees and 600 and 400 approved public contribution;
    // closing company rows with 5 and 4 trainees, A's amounts empty.
    void chiusuraIncompleta() {
        voceApprovata(kAttivita, 40, 1, 4, 100, 1000, "10");
        dichiarata(kAttivita, 2009, 99, 40, 1, "9", "0");
        azienda(kAttivita, 18, "A", {"NumAllievi=6", "ContribPubblico=600", "PercMinPrivato=0"});
        azienda(kAttivita, 18, "B", {"NumAllievi=4", "ContribPubblico=400", "PercMinPrivato=0"});
        dichiarazione("AziendeCorsiDichiarazioni", kAttivita, "2009", 99, "A", "5");
        dichiarazione("AziendeCorsiDichiarazioni", kAttivita, "2009", 99, "B", "4", "1", "1");
    }
    QStringList chiusure() {
        return rows(
            "SELECT IdAttivita, AzIpAddress, ContribPubblico, ContribPrivato, CostoTotale FROM "
            "AziendeCorsiDichiarazioni WHERE Quadrimestre = 99 ORDER BY IdAttivita, AzIpAddress");
    }
    void periodoDiChiusura() {
        g_Quadrimestre = "C";
        g_QuadrimestreNum = 99;
    }
    QStringList aziende(int stadio) {
        return rows(QStringLiteral("SELECT AzIpAddress, PercMinPrivato, ContribPubblico, ContribPrivato, CostoTotale "
                                   "FROM AziendeCorsi WHERE StatoAvanzamento = %1 ORDER BY AzIpAddress")
                        .arg(stadio));
    }
    // The closing example of the consuntivo with stage-60 companies of one
    // trainee each and a recognised spending of 1,000.
    void consuntivoERiconosciuto() {
        esempioChiusura();
        azienda(kAttivita, 60, "A", {"NumAllievi=1", "PercMinPrivato=5", "CostoTotale=7", "CofRedditoAllievi=0"});
        azienda(kAttivita, 60, "B", {"NumAllievi=1", "PercMinPrivato=10", "CostoTotale=7", "CofRedditoAllievi=0"});
        sql("INSERT INTO RiconosciutiAttivita (IdAttivita, Cod_Gruppo_M, Cod_Spesa_M, TotaleSpesa) VALUES (5001, 40, "
            "1, 1000)");
        tabellaDiLavoro("TempPercAzienda", "IdAttivita, AzIpAddress, AzCodice, AzCompSubCodice, PercMinPrivato");
    }
    void percentualeRicevuta(const QString& ip, int perc) {
        sql(QStringLiteral("INSERT INTO TempPercAzienda (IdAttivita, AzIpAddress, AzCodice, AzCompSubCodice, "
                           "PercMinPrivato) VALUES (5001, '%1', 1, 0, %2)")
                .arg(ip)
                .arg(perc));
    }
};

TEST_F(ClientCompanyShareUpkeepTest, TheClosingDeclarationIsCompletedOnlyInTheClosingPeriod) {
    chiusuraIncompleta();
    // A complete activity of the dossier and an incomplete one of another.
    corso(5002, "C");
    dichiarazione("AziendeCorsiDichiarazioni", 5002, "2009", 99, "A", "1", "3", "3");
    corso(5003, "C");
    sql("UPDATE Corsi SET NumPratica = 'ALTRA' WHERE IdAttivita = 5003");
    dichiarazione("AziendeCorsiDichiarazioni", 5003, "2009", 99, "A", "1");
    const QStringList prima = chiusure();

    ControllaMaturatoDPS99Pratica();  // period 1 of 2009: nothing
    EXPECT_EQ(chiusure(), prima);

    periodoDiChiusura();
    ControllaMaturatoDPS99Pratica();
    // The period split: A lost one trainee and bears the cut of 100; B,
    // which had both amounts, is recomputed too.
    EXPECT_EQ(chiusure(), (QStringList{"5001|A|500|0|500", "5001|B|400|0|400", "5002|A|3|3|<null>",
                                       "5003|A|<null>|<null>|<null>"}));
    // The closing rows it copied stay in the work copy.
    EXPECT_EQ(number("SELECT Count(*) FROM AziendeCorsiDichiarazioni_Provvi WHERE IdAttivita = 5001"), 2);
    EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(ClientCompanyShareUpkeepTest, ACopyThatClashesWithTheWorkCopyStopsTheCompletion) {
    chiusuraIncompleta();
    periodoDiChiusura();
    CaricaAziendeCorsiDichiarazioniProvvi99(kAttivita);  // left by an earlier run
    const QStringList prima = chiusure();
    ControllaMaturatoDPS99Pratica();  // silent outside "DEBUG"
    EXPECT_EQ(chiusure(), prima);
    EXPECT_TRUE(dialogs.shown().empty());

    kl::setRawCommandLine("DEBUG");
    dialogs.expectMessageContaining(QString()).withButtons(kl::Buttons::Ok);
    ControllaMaturatoDPS99Pratica();
    EXPECT_EQ(chiusure(), prima);
    EXPECT_FALSE(dialogs.shown().front().text.isEmpty());
}

TEST_F(ClientCompanyShareUpkeepTest, SharesOfTheDossierAfterRaisingTheReceivedPercentages) {
    consuntivoERiconosciuto();
    percentualeRicevuta("A", 20);  // raises A's 10 at stage 40 and its 5 at stage 60
    percentualeRicevuta("B", 5);   // lower than B's 10 at stages 40 and 60: kept
    EXPECT_TRUE(AggiornaQuoteCommittenti());
    // A's minimum of 20 % bites at consuntivo (4,080 / 1,020).
    EXPECT_EQ(aziende(40), (QStringList{"A|20|4080|1020|5100", "B|10|3500|400|3900"}));
    EXPECT_EQ(aziende(18), (QStringList{"A|0|5000|0|<null>", "B|0|3500|0|<null>"}));
    // Not self-certified: the riconosciuto rows are not touched.
    EXPECT_EQ(aziende(60), (QStringList{"A|20|<null>|<null>|7", "B|10|<null>|<null>|7"}));

    g_Autocertificato = "S";
    EXPECT_TRUE(AggiornaQuoteCommittenti());
    // 500 each; the minimum moves 100 (20 %) and 50 (10 %) to the private
    // shares; CostoTotale kept.
    EXPECT_EQ(aziende(60), (QStringList{"A|20|400|100|7", "B|10|450|50|7"}));
    EXPECT_TRUE(dialogs.shown().empty());

    sql("DROP TABLE TempPercAzienda");
    EXPECT_FALSE(AggiornaQuoteCommittenti());
    EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(ClientCompanyShareUpkeepTest, RecognisedAmountsThatDifferFromAFreshCalculationAreListed) {
    consuntivoERiconosciuto();
    g_Autocertificato = "S";
    ASSERT_TRUE(AggiornaQuoteCommittenti());
    EXPECT_TRUE(VerificaImportiPubbliciPrivatiCommittenti());

    sql("UPDATE AziendeCorsi SET ContribPrivato = 50.01 WHERE StatoAvanzamento = 60 AND AzIpAddress = 'B'");
    dialogs
        .expectMessage(QStringLiteral("Per le seguenti attività l'importo ricalcolato differisce. \r\n(Prendere nota "
                                      "delle attività in elenco).\r\n\r\n2009 - 7 - 0 - 2009 - (5001)"))
        .withTitle("Verifica Importi Pubblici e Privati Committenti")
        .withIcon(kl::Icon::Critical);
    EXPECT_FALSE(VerificaImportiPubbliciPrivatiCommittenti());
    dialogs.verify();

    // A voucher course and one without CodPercorso are not looked at.
    for (const char* percorso : {"3", "Null"}) {
        SCOPED_TRACE(percorso);
        sql(QStringLiteral("UPDATE Corsi SET CodPercorso = %1 WHERE IdAttivita = 5001").arg(QLatin1String(percorso)));
        EXPECT_TRUE(VerificaImportiPubbliciPrivatiCommittenti());
    }
    EXPECT_TRUE(dialogs.shown().size() == 1u);
}

}  // namespace
