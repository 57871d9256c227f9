// The client-company loader and its two variation checks: insertion,
// update with and without the questions, refusal, and failures that leave
// the database as it was.

#include "BothDatabasesPicture.h"
#include "DownloadedDossier.h"
#include "core/ReplyFields.h"
#include "core/Globals.h"
#include "platform/db/Database.h"
#include "platform/db/StatementFailure.h"
#include "services/ClientCompanyLoader.h"
#include "services/ClientCompanyVariation.h"

namespace {

const QString kPrimaDomanda = QStringLiteral(
    "La situazione delle aziende committenti è variata.\r\nProseguendo nell'aggiornamento i dati delle aziende "
    "verranno sovrascritti\r\ne gli eventuali dati inseriti nella gestione committenti dovranno essere "
    "riconfermati. Proseguire con l'aggiornamento?");
const QString kSecondaDomanda = QStringLiteral(
    "La situazione delle aziende committenti è variata.\r\nProseguendo nell'aggiornamento i dati delle aziende "
    "verranno sovrascritti\r\ne dovranno essere ricompilati. Proseguire con l'aggiornamento?");

class ClientCompanyLoaderTest : public DownloadedDossierFixture {
protected:
    void SetUp() override {
        DownloadedDossierFixture::SetUp();
        sql("DELETE * FROM AziendeCorsi");
        sql("UPDATE Corsi SET CommittentiGestiti = 'S'");
    }
    bool carica(const QList<QStringList>& righe) {
        return AggAziendeCorsi(finestra, download("kl_AziendeCorsi.txt", righe), "AziendeCorsi");
    }
    QStringList aziende() {
        return rows(
            "SELECT IdAttivita, AzIpAddress, AzCodice, StatoAvanzamento, AzDenominazione, ContribPubblico, "
            "ContribPrivato, NumAllievi, NumDipendenti, CodQuartiere, CoeffQuotaPri FROM AziendeCorsi ORDER "
            "BY IdAttivita, AzCodice, StatoAvanzamento");
    }
    // Alfa and Beta on course 1001, Gamma on 1002, loaded as a first load.
    void primoCarico() {
        ASSERT_TRUE(carica({azienda("1001", "10.0.0.1", "55", "Alfa srl"), azienda("1001", "10.0.0.1", "56", "Beta"),
                            azienda("1002", "10.0.0.3", "57", "Gamma")}))
            << finestra.ErroreCaricamento.toStdString();
        sql("INSERT INTO ConsuntiviAzienda (IdAttivita, AzIpAddress, AzCodice, AzCompSubCodice, Cod_Gruppo_M, "
            "Cod_Spesa_M, TotaleSpesa) VALUES (1001, '10.0.0.1', 56, 0, 1, 1, 10)");
    }
};

TEST_F(ClientCompanyLoaderTest, AFirstLoadGivesEveryCompanyItsThreeStageRows) {
    QStringList alfa = azienda("1001", "10.0.0.1", "55", "Alfa srl", "1000.50");
    alfa[11] = "";  // ContribPrivato
    alfa[14] = "";  // NumDipendenti
    alfa[23] = "";  // CoeffQuotaPri
    QStringList beta = azienda("1001", "10.0.0.1", "56", "Beta", "7,25");
    beta[17] = "4";  // CodQuartiere
    ASSERT_TRUE(carica({alfa, beta})) << finestra.ErroreCaricamento.toStdString();
    EXPECT_EQ(aziende(), (QStringList{
                             "1001|10.0.0.1|55|18|Alfa srl|1000,5|0|3|<null>|<null>|0",
                             "1001|10.0.0.1|55|40|Alfa srl|<null>|<null>|<null>|<null>|<null>|0",
                             "1001|10.0.0.1|55|60|Alfa srl|<null>|<null>|<null>|<null>|<null>|0",
                             "1001|10.0.0.1|56|18|Beta|7,25|200|3|12|4|0,5",
                             "1001|10.0.0.1|56|40|Beta|<null>|<null>|<null>|12|4|0,5",
                             "1001|10.0.0.1|56|60|Beta|<null>|<null>|<null>|12|4|0,5",
                         }));
    EXPECT_EQ(number("SELECT count(*) FROM AziendeCorsi_Provvi"), 2);
    EXPECT_TRUE(finestra.record.isEmpty());
}

TEST_F(ClientCompanyLoaderTest, TheSameCompaniesAreUpdatedWithoutAQuestion) {
    primoCarico();
    sql("UPDATE AziendeCorsi SET ContribPubblico = 1, NumAllievi = 9 WHERE StatoAvanzamento = 40");
    EXPECT_FALSE(EsistonoAziendeNuove());
    ASSERT_TRUE(carica({azienda("1001", "10.0.0.1", "55", "Alfa spa", "2000", "5"),
                        azienda("1001", "10.0.0.1", "56", "Beta"), azienda("1002", "10.0.0.3", "57", "Gamma")}));
    EXPECT_EQ(rows("SELECT StatoAvanzamento, AzDenominazione, ContribPubblico, NumAllievi FROM AziendeCorsi WHERE "
                   "AzCodice = 55 ORDER BY StatoAvanzamento"),
              (QStringList{"18|Alfa spa|2000|5", "40|Alfa spa|2000|9", "60|Alfa spa|2000|<null>"}));
    EXPECT_EQ(number("SELECT count(*) FROM ConsuntiviAzienda"), 1);
    EXPECT_EQ(number("SELECT count(*) FROM Corsi WHERE CommittentiGestiti = 'N'"), 0);
}

TEST_F(ClientCompanyLoaderTest, AReplacedCompanyAsksFirstAndOnYesLeavesWithItsConsuntivo) {
    primoCarico();
    const QList<QStringList> file{azienda("1001", "10.0.0.1", "55", "Alfa srl"),
                                  azienda("1001", "10.0.0.1", "58", "Delta"),
                                  azienda("1002", "10.0.0.3", "57", "Gamma")};
    const QStringList prima = aziende();
    dialogs.expectMessage(kPrimaDomanda).withTitle("Aggiornamento Aziende Committenti").answer(kl::Answer::No);
    ASSERT_TRUE(carica(file));
    EXPECT_EQ(aziende(), prima);
    EXPECT_EQ(number("SELECT count(*) FROM AziendeCorsi_Provvi"), 3);

    dialogs.expectMessage(kPrimaDomanda).answer(kl::Answer::Yes);
    ASSERT_TRUE(carica(file)) << finestra.ErroreCaricamento.toStdString();
    EXPECT_EQ(rows("SELECT DISTINCT AzCodice FROM AziendeCorsi ORDER BY AzCodice"), (QStringList{"55", "57", "58"}));
    EXPECT_EQ(number("SELECT count(*) FROM AziendeCorsi WHERE AzCodice = 58"), 3);
    EXPECT_EQ(number("SELECT count(*) FROM ConsuntiviAzienda"), 0);
    EXPECT_EQ(rows("SELECT IdAttivita FROM Corsi WHERE CommittentiGestiti = 'N'"), QStringList{"1001"});
    EXPECT_FALSE(programFileExists("TempAziendeCorsi"));
    auto tabelle = g_dbKL5500->tableDefs();
    EXPECT_FALSE(tabelle.contains("TempAziendeCorsi"));
}

TEST_F(ClientCompanyLoaderTest, AnotherCountAsksTheSecondQuestionAndTheUpdateDropsUnlistedActivities) {
    primoCarico();
    const QStringList prima = aziende();
    const QList<QStringList> file{azienda("1001", "10.0.0.1", "55", "Alfa srl")};
    dialogs.expectMessage(kSecondaDomanda).answer(kl::Answer::No);
    ASSERT_TRUE(carica(file));
    EXPECT_EQ(aziende(), prima);

    dialogs.expectMessage(kSecondaDomanda).answer(kl::Answer::Yes);
    ASSERT_TRUE(carica(file));
    EXPECT_EQ(rows("SELECT DISTINCT AzCodice FROM AziendeCorsi"), QStringList{"55"});
    EXPECT_EQ(rows("SELECT IdAttivita FROM Corsi WHERE CommittentiGestiti = 'N' ORDER BY IdAttivita"),
              (QStringList{"1001", "1002"}));
}

TEST_F(ClientCompanyLoaderTest, ATransmittedFinalReportRefusesTheFile) {
    primoCarico();
    sql("UPDATE Corsi SET RendicontoTrasmesso = True");
    const QStringList prima = aziende();
    dialogs.expectMessage("Per la pratica scaricata è già stato trasmesso il rendiconto.");
    ASSERT_TRUE(carica({azienda("1001", "10.0.0.1", "99", "Nuova")}));
    EXPECT_EQ(aziende(), prima);
    EXPECT_EQ(rows("SELECT AzCodice FROM AziendeCorsi_Provvi"), QStringList{"99"});

    // An empty file empties the work table and nothing else.
    ASSERT_TRUE(carica({}));
    EXPECT_EQ(number("SELECT count(*) FROM AziendeCorsi_Provvi"), 0);
    EXPECT_EQ(aziende(), prima);
}

TEST_F(ClientCompanyLoaderTest, FailuresChangeNothingAndNeverReadAsNothingChanged) {
    primoCarico();
    const QString prima = picture();
    const QList<QStringList> uguali{azienda("1001", "10.0.0.1", "55", "Alfa srl"),
                                    azienda("1001", "10.0.0.1", "56", "Beta"),
                                    azienda("1002", "10.0.0.3", "57", "Gamma")};
    {
        // The check of vanished companies cannot make its snapshot.
        kl::db::StatementFailure guasto("INTO TempAziendeCorsi", 0, 3035, kl::db::StatementFailure::Level::Program);
        dialogs.expectMessageContaining("3035 - ");
        EXPECT_FALSE(carica(uguali));
        EXPECT_TRUE(finestra.ErroreCaricamento.startsWith("AggAziendeCorsi - 3035 - "));
        EXPECT_EQ(picture(), prima);
    }
    {
        sql("DELETE * FROM AziendeCorsi WHERE AzCodice = 56 AND StatoAvanzamento = 40");
        const QString senzaStadio = picture();
        EXPECT_FALSE(carica(uguali));
        EXPECT_TRUE(finestra.ErroreCaricamento.startsWith("AggAziendeCorsi - 3021 - "));
        EXPECT_EQ(picture(), senzaStadio);
    }
    {
        QStringList senzaCosto = azienda("1001", "10.0.0.1", "55", "Alfa srl");
        senzaCosto[12] = "";
        const QString stato = picture();
        EXPECT_FALSE(carica({senzaCosto}));
        EXPECT_TRUE(finestra.ErroreCaricamento.startsWith("AggAziendeCorsi - 13 - "));
        EXPECT_EQ(picture(), stato);
    }
}

TEST_F(ClientCompanyLoaderTest, TheChecksMatchTheWholeCompanyKey) {
    primoCarico();
    // Only the stage-40 row of a company makes it known.
    sql("DELETE * FROM AziendeCorsi WHERE AzCodice = 57 AND StatoAvanzamento <> 40");
    sql("DELETE * FROM AziendeCorsi_Provvi");
    const QString colonne =
        "IdAttivita, NumPratica, AnnGest, AzIpAddress, AzCodice, AzGruppoOperatore, "
        "AzCodOperatore, AzCompSubCodice, StatoAvanzamento";
    sql("INSERT INTO AziendeCorsi_Provvi (" + colonne + ") SELECT " + colonne +
        " FROM AziendeCorsi WHERE StatoAvanzamento IN (18, 40)");
    EXPECT_FALSE(EsistonoAziendeNuove());
    EXPECT_FALSE(EsistonoAziendeNonPiuPresenti("2009", "2009/1234"));
    // A sub-code of its own is another company, for both checks.
    sql("UPDATE AziendeCorsi_Provvi SET AzCompSubCodice = 1 WHERE AzCodice = 55");
    EXPECT_TRUE(EsistonoAziendeNuove());
    EXPECT_TRUE(EsistonoAziendeNonPiuPresenti("2009", "2009/1234"));
    // A leftover snapshot is dropped and rebuilt.
    sql("SELECT * INTO TempAziendeCorsi FROM AziendeCorsi WHERE AzCodice = 55");
    EXPECT_TRUE(EsistonoAziendeNonPiuPresenti("2009", "2009/1234"));
    EXPECT_FALSE(g_dbKL5500->tableDefs().contains("TempAziendeCorsi"));
}

// Every field of a line in the forms its reader refuses, on the second
// line of the file: the load fails with the loader's label and the line
// naming the field, its file and the service, no box, and neither database
// changes; the sound file then still loads as it was.
TEST_F(ClientCompanyLoaderTest, AFieldItsReaderRefusesFailsTheLoadAndChangesNothing) {
    const QString nul = QStringLiteral("1") + QChar(0) + QStringLiteral("2");
    const QString lungo(10000, QLatin1Char('1'));
    const QStringList numeri{"abc", "-5", "1e3", "1.5", "1,5", "+5", "1234567890123456789", lungo, nul, "5 x"};
    const QStringList importi{"", "-5", "1e3", "abc", "1.23456", "1234567890123456789", "1,5x", ".5", lungo, nul};
    struct Caso {
        int campo;
        QString colonna;
        QStringList testi;
    };
    const QList<Caso> casi = {
        {1, "IdAttivita", numeri + QStringList{"", "2147483648"}},
        {2, "AzIpAddress", {QString(21, '1'), nul}},
        {3, "AzCodice", numeri + QStringList{"", "2147483648"}},
        {4, "AzGruppoOperatore", {"AB", nul}},
        {5, "AzCodOperatore", numeri + QStringList{"", "2147483648"}},
        {6, "AzDenominazione", {lungo, nul}},
        {7, "AzCompSubCodice", numeri + QStringList{"", "2147483648"}},
        {8, "AzCompDenominazione", {lungo, nul}},
        {9, "AzCodFiscale", {QString(17, 'A'), nul}},
        {10, "Dimensioni", {"PICCOL", nul}},
        {11, "ContribPubblico", importi},
        {12, "ContribPrivato", importi.mid(1)},
        {13, "CostoTotale", importi},
        {14, "CodSettoreComparto", {"011", nul}},
        {15, "NumDipendenti", numeri + QStringList{"2147483648"}},
        {16, "NumAllievi", numeri + QStringList{"2147483648"}},
        {17, "Destinatario", {"AB", nul}},
        {18, "CodQuartiere", numeri + QStringList{"32768"}},
        {19, "PercMinPrivato", numeri + QStringList{"101", "7.5"}},
        {20, "StatoAvanzamento", numeri + QStringList{"", "32768"}},
        {21, "MenoDi15Dip", {"SS", nul}},
        {22, "NumPratica", {"2009/9999", QString(21, '1'), nul}},
        {23, "AnnGest", {"20099", nul}},
        {24,
         "CoeffQuotaPri",
         {"abc", "-5", "-0.5", "1e3", "1.5E2", "+5", "1.2.3", "1.234,5", ".5", "5.", "1234567890123456789",
          "0.1234567890123456", lungo, nul, "5 x", "1,5x", "0x1F"}},
    };
    const QString before = immagineDueDatabase();
    for (const Caso& caso : casi) {
        for (const QString& testo : caso.testi) {
            SCOPED_TRACE((caso.colonna + " " + CampoComeMostrato(testo)).toStdString());
            QStringList riga = azienda("1001", "10.0.0.1", "56", "Beta");
            riga[caso.campo - 1] = testo;
            EXPECT_FALSE(carica({azienda("1001", "10.0.0.1", "55", "Alfa srl"), riga}));
            EXPECT_TRUE(finestra.ErroreCaricamento.startsWith("AggAziendeCorsi - 13 - Il campo " + caso.colonna +
                                                              " di kl_AziendeCorsi.txt del servizio DATIPRATICHE "
                                                              "riporta \""))
                << finestra.ErroreCaricamento.left(200).toStdString();
            EXPECT_TRUE(dialogs.shown().empty());
            EXPECT_EQ(immagineDueDatabase(), before);
        }
    }
    QStringList alfa = azienda("1001", "10.0.0.1", "55", "Alfa srl", "1.234,50");
    alfa[23] = "0.123456789012345";
    QStringList beta = azienda("1001", "10.0.0.1", "56", "Beta", "7.25");
    beta[23] = "0,75";
    ASSERT_TRUE(carica({alfa, beta})) << finestra.ErroreCaricamento.toStdString();
    EXPECT_EQ(rows("SELECT AzCodice, ContribPubblico, ContribPrivato, CostoTotale, NumAllievi, PercMinPrivato FROM "
                   "AziendeCorsi WHERE StatoAvanzamento = 18 ORDER BY AzCodice"),
              (QStringList{"55|1234,5|200|1200|3|10", "56|7,25|200|1200|3|10"}));
    EXPECT_EQ(value("SELECT CoeffQuotaPri FROM AziendeCorsi WHERE AzCodice = 55 AND StatoAvanzamento = 18")
                  .numberValue(),
              0.123456789012345);
    EXPECT_EQ(value("SELECT CoeffQuotaPri FROM AziendeCorsi WHERE AzCodice = 56 AND StatoAvanzamento = 60")
                  .numberValue(),
              0.75);
}

}  // namespace
