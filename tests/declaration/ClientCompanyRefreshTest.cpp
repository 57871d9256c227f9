// The refresh of the client companies' approved data from a new download of
// the dossier: the load and its questions, all or nothing, and the files the
// download leaves.

#include "../services/ServiceCallFixture.h"

#include "core/Globals.h"
#include "declaration/ClientCompanyRefresh.h"
#include "platform/db/Database.h"
#include "platform/ui/RunMode.h"

#include <QDir>

namespace {

using kl::test::ContainerFile;
using kl::test::ScriptedReply;

const QString kDomandaA = QStringLiteral(
    "La situazione delle aziende committenti è variata.\r\nProseguendo nell'aggiornamento i dati delle aziende "
    "verranno sovrascritti\r\ne gli eventuali dati inseriti nella gestione committenti dovranno essere "
    "riconfermati. Proseguire con l'aggiornamento?");
const QString kDomandaB = QStringLiteral(
    "La situazione delle aziende committenti è variata.\r\nProseguendo nell'aggiornamento i dati delle aziende "
    "verranno sovrascritti\r\ne dovranno essere ricompilati. Proseguire con l'aggiornamento?");

// One company of the fixture dossier as the region's file gives it: 24
// fields, amounts with a point.
QStringList azienda(const QString& id, const QString& codice, const QString& nome, const QString& pubblico = "1000.50",
                    const QString& privato = "200", const QString& perc = "10", const QString& allievi = "3") {
    return {id,   "10.0.0.1", codice,  "A", "900", nome, "0",  "",  "01234567890", "PI",   pubblico, privato, "1200.75",
            "01", "12",       allievi, "A", "",    perc, "18", "S", "2009/1234",   "2009", "0.5"};
}

QByteArray riga(const QStringList& campi) {
    QStringList racchiusi;
    for (const QString& c : campi) racchiusi << "#" + c + "#";
    return racchiusi.join(",").toLatin1();
}

QList<QByteArray> righe(const QList<QStringList>& aziende) {
    QList<QByteArray> r;
    for (const QStringList& a : aziende) r << riga(a);
    return r;
}

class ClientCompanyRefreshTest : public ServiceCallFixture {
protected:
    void SetUp() override {
        costruisci();
        services.script(percorso("BRINA"), ScriptedReply::text("RISPOSTA: OK;12345678901"));
        sql("DELETE * FROM AziendeCorsi");
        sql("DELETE * FROM AziendeCorsi_Provvi");
        sql("UPDATE Corsi SET CommittentiGestiti = 'S', RendicontoTrasmesso = False");
    }
    void TearDown() override { kl::setRawCommandLine(QString()); }

    // The file of the refresh written and loaded.
    bool carica(const QList<QStringList>& aziende) {
        QString testo;
        for (const QStringList& a : aziende) testo += QString::fromLatin1(riga(a)) + "\r\n";
        folder.writeText(kFileAziendeVerifica, testo);
        return AggAziendeCorsi18(kFileAziendeVerifica);
    }
    // Alfa and Beta on course 1001, Gamma on 1002; Beta has consuntivo rows.
    void primoCarico() {
        ASSERT_TRUE(
            carica({azienda("1001", "55", "Alfa"), azienda("1001", "56", "Beta"), azienda("1002", "57", "Gamma")}));
        sql("INSERT INTO ConsuntiviAzienda (IdAttivita, AzIpAddress, AzCodice, AzCompSubCodice, Cod_Gruppo_M, "
            "Cod_Spesa_M, TotaleSpesa) VALUES (1001, '10.0.0.1', 56, 0, 1, 1, 10)");
    }
    QStringList aziende() {
        return rows(
            "SELECT IdAttivita, AzCodice, StatoAvanzamento, AzDenominazione, ContribPubblico, ContribPrivato, "
            "CostoTotale, NumAllievi, PercMinPrivato FROM AziendeCorsi ORDER BY IdAttivita, AzCodice, "
            "StatoAvanzamento");
    }
    QStringList provvi() { return rows("SELECT AzCodice, PercMinPrivato FROM AziendeCorsi_Provvi ORDER BY AzCodice"); }
    // The files of the program folder that a download or the refresh
    // leaves, sorted.
    QStringList fileLasciati() const {
        QStringList nomi = QDir(folder.path()).entryList({"*.txt", "*.tx1"}, QDir::Files);
        for (const char* cartella : {"Car", "bad"})
            for (const QString& n : QDir(folder.filePath(cartella)).entryList(QDir::Files))
                nomi << QLatin1String(cartella) + "/" + n;
        nomi.sort();
        return nomi;
    }
    void rispostaPratica(const QList<ContainerFile>& file) {
        services.rescript(percorso("DATIPRATICHE"), ScriptedReply::text("0#\r\n" + kl::test::replyContainer(file)));
    }
    bool aggiorna() {
        return ScaricoDatiVerificaAziende(finestra, [this](const QString& t) { stati << t; });
    }
    QStringList stati;
};

TEST_F(ClientCompanyRefreshTest, TheFirstRefreshGivesEveryCompanyItsThreeStageRows) {
    QStringList beta = azienda("1001", "56", "Beta", "7.25", "");
    ASSERT_TRUE(carica({azienda("1001", "55", "Alfa"), beta}));
    EXPECT_EQ(aziende(), (QStringList{
                             "1001|55|18|Alfa|1000,5|200|1200,75|3|10",
                             "1001|55|40|Alfa|<null>|<null>|<null>|<null>|10",
                             "1001|55|60|Alfa|<null>|<null>|<null>|<null>|10",
                             "1001|56|18|Beta|7,25|0|1200,75|3|10",
                             "1001|56|40|Beta|<null>|<null>|<null>|<null>|10",
                             "1001|56|60|Beta|<null>|<null>|<null>|<null>|10",
                         }));
    EXPECT_TRUE(dialogs.shown().empty());
}

// Same companies with new values: no question; the approved amounts and the
// percentage reach all three stages, the trainees the stage-18 row only.
TEST_F(ClientCompanyRefreshTest, TheSameCompaniesAreOverwrittenWithoutAQuestion) {
    primoCarico();
    sql("UPDATE AziendeCorsi SET ContribPubblico = 1, NumAllievi = 9 WHERE StatoAvanzamento = 40");
    ASSERT_TRUE(carica({azienda("1001", "55", "Alfa spa", "2000.25", "300", "25", "5"), azienda("1001", "56", "Beta"),
                        azienda("1002", "57", "Gamma")}));
    EXPECT_TRUE(dialogs.shown().empty());
    EXPECT_EQ(rows("SELECT StatoAvanzamento, AzDenominazione, ContribPubblico, ContribPrivato, NumAllievi, "
                   "PercMinPrivato FROM AziendeCorsi WHERE AzCodice = 55 ORDER BY StatoAvanzamento"),
              (QStringList{"18|Alfa spa|2000,25|300|5|25", "40|Alfa spa|2000,25|300|9|25",
                           "60|Alfa spa|2000,25|300|<null>|25"}));
    EXPECT_EQ(number("SELECT count(*) FROM ConsuntiviAzienda"), 1);
    EXPECT_EQ(number("SELECT count(*) FROM Corsi WHERE CommittentiGestiti = 'N'"), 0);
}

// One company replaced by another: question A. No keeps everything; Yes
// takes the vanished one away with its consuntivo and has its activity's
// companies confirmed again.
TEST_F(ClientCompanyRefreshTest, AReplacedCompanyAsksQuestionA) {
    primoCarico();
    const QStringList prima = aziende();
    const QList<QStringList> file{azienda("1001", "55", "Alfa"), azienda("1001", "58", "Delta"),
                                  azienda("1002", "57", "Gamma")};
    dialogs.expectMessage(kDomandaA).withTitle("Aggiornamento Aziende Committenti").answer(kl::Answer::No);
    ASSERT_TRUE(carica(file));
    dialogs.verify();
    EXPECT_EQ(aziende(), prima);

    dialogs.expectMessage(kDomandaA).answer(kl::Answer::Yes);
    ASSERT_TRUE(carica(file));
    dialogs.verify();
    EXPECT_EQ(rows("SELECT AzCodice, count(*) FROM AziendeCorsi GROUP BY AzCodice ORDER BY AzCodice"),
              (QStringList{"55|3", "57|3", "58|3"}));
    EXPECT_EQ(number("SELECT count(*) FROM ConsuntiviAzienda"), 0);
    EXPECT_EQ(rows("SELECT IdAttivita FROM Corsi WHERE CommittentiGestiti = 'N'"), QStringList{"1001"});
    auto tabelle = g_dbKL5500->tableDefs();
    tabelle.refresh();
    EXPECT_FALSE(tabelle.contains("TempAziendeCorsi"));
}

TEST_F(ClientCompanyRefreshTest, OneMoreCompanyAsksQuestionB) {
    primoCarico();
    const QStringList prima = aziende();
    const QList<QStringList> file{azienda("1001", "55", "Alfa"), azienda("1001", "56", "Beta"),
                                  azienda("1002", "57", "Gamma"), azienda("1002", "59", "Epsilon")};
    dialogs.expectMessage(kDomandaB).withTitle("Aggiornamento Aziende Committenti").answer(kl::Answer::No);
    ASSERT_TRUE(carica(file));
    EXPECT_EQ(aziende(), prima);

    dialogs.expectMessage(kDomandaB).answer(kl::Answer::Yes);
    ASSERT_TRUE(carica(file));
    EXPECT_EQ(rows("SELECT StatoAvanzamento, NumAllievi FROM AziendeCorsi WHERE AzCodice = 59 ORDER BY "
                   "StatoAvanzamento"),
              (QStringList{"18|3", "40|<null>", "60|<null>"}));
    EXPECT_EQ(number("SELECT count(*) FROM AziendeCorsi"), 12);
}

// A stored company without its stage-40 row stops the update: nothing of it
// stays, the companies and the work copy are as they were.
TEST_F(ClientCompanyRefreshTest, AFailureHalfWayChangesNothing) {
    primoCarico();
    sql("DELETE * FROM AziendeCorsi WHERE AzCodice = 57 AND StatoAvanzamento = 40");
    const QStringList prima = aziende();
    const QStringList provviPrima = provvi();
    EXPECT_FALSE(carica({azienda("1001", "55", "Alfa", "1", "1", "33"), azienda("1001", "56", "Beta", "1", "1", "33"),
                         azienda("1002", "57", "Gamma", "1", "1", "33")}));
    EXPECT_EQ(aziende(), prima);
    EXPECT_EQ(provvi(), provviPrima);

    // So does a field its column cannot take.
    QStringList illeggibile = azienda("1001", "55", "Alfa", "mille");
    EXPECT_FALSE(carica({illeggibile}));
    EXPECT_EQ(aziende(), prima);
    EXPECT_EQ(provvi(), provviPrima);
}

TEST_F(ClientCompanyRefreshTest, ATransmittedFinalReportWritesNothing) {
    primoCarico();
    sql("UPDATE Corsi SET RendicontoTrasmesso = True");
    const QStringList prima = aziende();
    dialogs.expectMessage("Per la pratica scaricata è già stato trasmesso il rendiconto.");
    EXPECT_TRUE(carica({azienda("1001", "99", "Nuova")}));
    dialogs.verify();
    EXPECT_EQ(aziende(), prima);
}

// The download keeps only the companies: the other files it brought go,
// files it did not bring (a dossier download left for the next start) stay,
// and the loaded copy is filed in "Car".
TEST_F(ClientCompanyRefreshTest, TheDownloadKeepsOnlyTheCompaniesAndFilesTheCopy) {
    folder.writeText("kl_compo.txt", "#in attesa#\r\n");
    folder.writeText("kl_ribaltAPP.txt", "#2009/1234#\r\n");
    // Enough companies for a reply of several 1024-byte chunks.
    QList<QStringList> molte;
    for (int i = 0; i < 20; ++i) molte << azienda("1001", QString::number(100 + i), "Azienda " + QString::number(i));
    rispostaPratica({{"kl_oper.txt", {"#A#,#417#,#Ente#"}},
                     {"kl_corsi.txt", {"#1001#,#C#"}},
                     {"kl_AziendeCorsi.txt", righe(molte)}});
    ASSERT_TRUE(aggiorna());
    EXPECT_TRUE(dialogs.shown().empty());
    EXPECT_EQ(fileLasciati(), (QStringList{"Car/perc18AziendeCorsi.car", "kl_compo.txt", "kl_ribaltAPP.txt"}));
    EXPECT_EQ(number("SELECT count(*) FROM AziendeCorsi WHERE StatoAvanzamento = 18"), 20);
    EXPECT_GT(finestra.risposta.size(), 2 * 1024);
    EXPECT_EQ(stati,
              (QStringList{"Elaborazione dati scaricati in corso ...", "Elaborazione dati scaricati completata."}));
    EXPECT_EQ(finestra.attesa, (QStringList{"mostra", "nascondi"}));

    const auto r = services.requests().last();
    EXPECT_TRUE(r.viaBridge);
    EXPECT_EQ(r.query, "gruppo=A&codice=417&anno=2009&pratica=2009/1234&brina_id=12345678901");
}

TEST_F(ClientCompanyRefreshTest, WithoutTheCompaniesTheRefreshFailsAndTheDownloadLeavesNothing) {
    folder.writeText("kl_compo.txt", "#in attesa#\r\n");
    rispostaPratica({{"kl_oper.txt", {"#A#,#417#,#Ente#"}}, {"kl_corsi.txt", {"#1001#,#C#"}}});
    EXPECT_FALSE(aggiorna());
    EXPECT_EQ(fileLasciati(), QStringList{"kl_compo.txt"});

    // A refused reply leaves no file either.
    services.rescript(percorso("DATIPRATICHE"), ScriptedReply::refusal("pratica inesistente"));
    dialogs.expectMessageContaining("ERRORE: pratica inesistente");
    EXPECT_FALSE(aggiorna());
    dialogs.verify();
    EXPECT_EQ(fileLasciati(), QStringList{"kl_compo.txt"});
    EXPECT_EQ(number("SELECT count(*) FROM AziendeCorsi"), 0);
}

TEST_F(ClientCompanyRefreshTest, ARejectedFileIsFiledInBad) {
    primoCarico();
    const QStringList prima = aziende();
    rispostaPratica({{"kl_AziendeCorsi.txt", {riga(azienda("1001", "55", "Alfa", "mille"))}}});
    EXPECT_FALSE(aggiorna());
    EXPECT_EQ(fileLasciati(), QStringList{"bad/perc18AziendeCorsi.bad"});
    EXPECT_EQ(aziende(), prima);
}

// In the "DEBUG" run mode the download is asked for first; No counts as
// done.
TEST_F(ClientCompanyRefreshTest, TheDebugRunModeAsksBeforeDownloading) {
    g_ModoEsecuzione = "DEBUG";
    const QString domanda = QStringLiteral(
        "Scarica_Pratica? (utilizza il sevizio di scarico pratica ma acquisisce solo il dato PercCof dal file "
        "AziendeCorsi)");
    dialogs.expectMessage(domanda).withTitle("SCARICARE? (SOLO IN DEBUG)").answer(kl::Answer::No);
    EXPECT_TRUE(aggiorna());
    dialogs.verify();
    EXPECT_TRUE(services.requests().isEmpty());

    rispostaPratica({{"kl_AziendeCorsi.txt", {riga(azienda("1001", "55", "Alfa"))}}});
    dialogs.expectMessage(domanda).answer(kl::Answer::Yes);
    EXPECT_TRUE(aggiorna());
    dialogs.verify();
    EXPECT_EQ(number("SELECT count(*) FROM AziendeCorsi"), 3);
}

}  // namespace
