#include "../../consuntivo/CofinancingFixture.h"

#include "core/Globals.h"
#include "maintenance/ExistenceChecks.h"
#include "platform/base/TextFile.h"
#include "rendiconto/companies/RecognitionMinimumPercentages.h"

#include <QFile>

namespace {

using namespace kl::test::fixture;

// The fixture dossier's course 1001 with companies IP1 and IP2 approved
// (stage 18) and at consuntivo (stage 40, percentages 30 and 25).
class RecognitionMinimumPercentagesTest : public CofinancingFixture {
protected:
    void SetUp() override {
        costruisci();
        g_IdAttivita = kCorso;
        for (int stato : {18, 40})
            for (const auto& [ip, perc] : {std::pair{"IP1", 30}, std::pair{"IP2", 25}})
                sql(QStringLiteral("INSERT INTO AziendeCorsi (IdAttivita, NumPratica, AnnGest, AzGruppoOperatore, "
                                   "AzCodOperatore, StatoAvanzamento, AzIpAddress, AzCodice, AzCompSubCodice, "
                                   "PercMinPrivato) VALUES (%1, '%2', '%3', 'A', 417, %4, '%5', 1, 0, %6)")
                        .arg(kCorso)
                        .arg(kNumPratica, kAnnGest)
                        .arg(stato)
                        .arg(QLatin1String(ip))
                        .arg(perc));
    }
    bool verifica() { return VerificaPercentualiMinimeCofinanziamento(window); }
    static bool tabella() { return EsisteCampoTabella(QStringLiteral("*"), QStringLiteral("TempPercAzienda")); }
};

TEST_F(RecognitionMinimumPercentagesTest, DownloadedOnceThenCompared) {
    replyWithFile({percentRecord(kCorso, "IP1", 1, 30), percentRecord(kCorso, "IP2", 1, 20)});
    expectQuestion();
    EXPECT_TRUE(verifica());
    ASSERT_EQ(services.requests().size(), 1);
    EXPECT_EQ(services.requests().last().body, "q=1&i=1001");
    // The reply file is gone once read; the table stands for the download.
    EXPECT_FALSE(QFile::exists(replyFile()));
    EXPECT_TRUE(tabella());
    // A consuntivo percentage below its minimum: no second request.
    sql("UPDATE AziendeCorsi SET PercMinPrivato = 19 WHERE StatoAvanzamento = 40 AND AzIpAddress = 'IP2'");
    EXPECT_FALSE(verifica());
    EXPECT_EQ(services.requests().size(), 1);
}

TEST_F(RecognitionMinimumPercentagesTest, ACompanyListThatDiffersFails) {
    replyWithFile({percentRecord(kCorso, "IP1", 1, 30), percentRecord(kCorso, "IP3", 1, 20)});
    expectQuestion();
    EXPECT_FALSE(verifica());
}

TEST_F(RecognitionMinimumPercentagesTest, LinesOfAnotherActivityAreLeftOut) {
    replyWithFile({percentRecord(kCorso, "IP1", 1, 30), percentRecord(kCorsoAccorpato, "IP9", 1, 99),
                   percentRecord(kCorso, "IP2", 1, 20)});
    expectQuestion();
    dialogs.expectMessage("Il file delle percentuali minime di cofinanziamento conteneva 1 righe di altre attività, "
                          "che non sono state considerate.");
    EXPECT_TRUE(verifica());
    EXPECT_EQ(rows("SELECT AzIpAddress FROM TempPercAzienda ORDER BY AzIpAddress"), QStringList({"IP1", "IP2"}));
}

TEST_F(RecognitionMinimumPercentagesTest, AStaleFileOfAnotherActivityStandsForNothing) {
    kl::textfile::writeAll(replyFile(), QString::fromLatin1(percentRecord(kCorsoAccorpato, "IP1", 1, 10)) + "\r\n");
    expectQuestion(kl::Answer::Cancel);
    dialogs.expectMessageContaining("conteneva 1 righe di altre attività");
    dialogs.expectMessage("ATTENZIONE: il file .txt con i dati delle Percentuali Minime di Cofinanziamento è "
                          "vuoto.Impossibile continuare.");
    EXPECT_FALSE(verifica());
    EXPECT_FALSE(tabella());
    EXPECT_FALSE(QFile::exists(replyFile()));
    // Without any file: False, nothing created, the question asked again.
    expectQuestion(kl::Answer::Cancel);
    EXPECT_FALSE(verifica());
    EXPECT_FALSE(tabella());
    EXPECT_TRUE(services.requests().isEmpty());
}

TEST_F(RecognitionMinimumPercentagesTest, ARefusedReplyLeavesNoEarlierFileToDecide) {
    // An earlier reply of this activity would pass; the refused request
    // deleted it first.
    kl::textfile::writeAll(replyFile(), QString::fromLatin1(percentRecord(kCorso, "IP1", 1, 30) + "\r\n" +
                                                            percentRecord(kCorso, "IP2", 1, 20) + "\r\n"));
    services.rescript(servicePath(), kl::test::ScriptedReply::text("ERRORE: pratica sconosciuta"));
    expectQuestion();
    dialogs.expectMessageContaining("Operazione non riuscita").withTitle("Errore restituito dal Server");
    EXPECT_FALSE(verifica());
    EXPECT_FALSE(tabella());
}

TEST_F(RecognitionMinimumPercentagesTest, AMalformedLineRefusesTheFile) {
    replyWithFile({percentRecord(kCorso, "IP1", 1, 30), QByteArray("#1001#,#IP2")});
    expectQuestion();
    dialogs.expectMessageContaining("Il file delle percentuali minime di cofinanziamento non è leggibile")
        .withIcon(kl::Icon::Critical);
    EXPECT_FALSE(verifica());
    EXPECT_FALSE(tabella());
}

}  // namespace
