#include "r1print/gate/CofinancingRefresh.h"

#include "consuntivo/ClientCompanyRows.h"
#include "consuntivo/CofinancingFixture.h"
#include "core/Globals.h"
#include "platform/base/TextFile.h"
#include "platform/db/Database.h"
#include "platform/db/StatementFailure.h"
#include "platform/ui/RunMode.h"

#include <QFile>

namespace {

using consuntivo_test::companyInsert;
using kl::test::ScriptedReply;
using namespace kl::test::fixture;

const QString kVariate =
    "Le percentuali minime di cofinanziamento sono variate.\r\nIl sistema ha effettuato il ricalcolo di tutti i "
    "valori derivanti da tali percentuali.\r\nE' necessario verificare e riconfermare i dati nella sezione ";

// The consuntivo (stage 40) companies of course 1001: IP1 at 20%, IP2 at
// 30%; the client-company data of every activity confirmed.
class CofinancingRefreshTest : public CofinancingFixture {
protected:
    void SetUp() override {
        costruisci();
        sql(companyInsert(kCorso, "IP1", 1, 40, "5", "20"));
        sql(companyInsert(kCorso, "IP2", 2, 40, "5", "30"));
        sql("UPDATE Corsi SET CommittentiGestiti = 'S', CommittentiGestitiRicon = 'S'");
    }
    ~CofinancingRefreshTest() override { g_Autocertificato.clear(); }

    void expectDossierQuestion() {
        dialogs.expectMessageContaining("Al fine di verificare le percentuali di cofinanziamento privato")
            .withTitle("Ricalcolo delle percentuali di cofinanziamento privato.")
            .answer(kl::Answer::Ok);
    }
    bool refresh(const QList<QByteArray>& records) {
        replyWithFile(records);
        expectDossierQuestion();
        return VerificaPercentualiCofinanziamento(window);
    }
    QStringList flags() { return rows("SELECT IdAttivita, CommittentiGestiti, CommittentiGestitiRicon FROM Corsi"); }
    bool workTableLeft() {
        auto tabelle = g_dbKL5500->tableDefs();
        tabelle.refresh();
        return tabelle.contains("TempPercAzienda");
    }
};

// The command line "DEBUG" as typed lets the user pick a test database,
// asked until the letter is one of the four and before the wait panel
// shows; an unexpected error names the gate's download.
TEST_F(CofinancingRefreshTest, UnderDebugATestDatabaseIsChosenAndErrorsNameTheDownload) {
    imposta("scaricoTEST", "CALCOLACOFINANZIAMENTOtest", services.url("/KL5500test/cofinanziamento.jsp"));
    services.script("/KL5500B/cofinanziamento.jsp",
                    ScriptedReply::container(
                        {{"calc_KL5500_id_attivita.tx1",
                          {percentRecord(kCorso, "IP1", 1, 20), percentRecord(kCorso, "IP2", 2, 30)}}}));
    // Production lacks IP2: a change on every run.
    replyWithFile({percentRecord(kCorso, "IP1", 1, 20)});
    kl::setRawCommandLine("DEBUG");
    expectDossierQuestion();
    for (const char* risposta : {"x", "", "b"})
        dialogs.expectInputBox("Da quale DB vuoi scaricare i dati?")
            .withTitle("Scelta DB Produzione o test")
            .answer(risposta)
            .andDo([this] { EXPECT_TRUE(window.servizi.attesa.isEmpty()) << "asked before the wait panel"; });
    EXPECT_TRUE(VerificaPercentualiCofinanziamento(window)) << "the test database's percentages are unchanged";
    dialogs.verify();
    ASSERT_EQ(services.requests().size(), 1);
    EXPECT_EQ(services.requests().last().path, "/KL5500B/cofinanziamento.jsp");

    // Production with "P"; no choice on any other command line.
    for (const char* riga : {"DEBUG", "debug"}) {
        SCOPED_TRACE(riga);
        kl::setRawCommandLine(riga);
        expectDossierQuestion();
        if (QString(riga) == "DEBUG") dialogs.expectInputBox("Da quale DB vuoi scaricare i dati?").answer("p");
        dialogs.expectMessageContaining("Le percentuali minime di cofinanziamento sono variate.");
        EXPECT_FALSE(VerificaPercentualiCofinanziamento(window));
        dialogs.verify();
        EXPECT_EQ(services.requests().last().path, servicePath().toLatin1());
    }
    kl::setRawCommandLine("");

    kl::db::StatementFailure guasto("GrupOpe");
    expectDossierQuestion();
    dialogs.expectMessage("Errore in 'ScaricoDatiRicalcoloCofinanziamento': Risorse di sistema esaurite. - 3035")
        .withTitle("Viduv KORAL55")
        .withIcon(kl::Icon::Critical);
    EXPECT_FALSE(VerificaPercentualiCofinanziamento(window));
    dialogs.verify();
}

TEST_F(CofinancingRefreshTest, UnchangedPercentagesPassAndLeaveTheReplyFile) {
    const QStringList before = flags();
    EXPECT_TRUE(refresh({percentRecord(kCorso, "IP1", 1, 20), percentRecord(kCorso, "IP2", 2, 25),
                         percentRecord(kCorsoAccorpato, "IP9", 9, 90)}));
    dialogs.verify();
    EXPECT_EQ(flags(), before);
    EXPECT_TRUE(QFile::exists(replyFile()));
    EXPECT_FALSE(workTableLeft());
}

// A higher minimum, or a consuntivo company the reply lacks, is a change:
// the flag of the directive's kind goes back to "N", the percentages are
// raised and the user is sent to the section that confirms them again.
TEST_F(CofinancingRefreshTest, ChangedPercentagesResetTheFlagOfTheDirectiveKind) {
    const struct {
        const char* name;
        const char* autocertificato;
        QList<QByteArray> records;
        QString section;
        QString resetColumn;
    } cases[] = {
        {"higher minimum, not self-certified",
         "N",
         {percentRecord(kCorso, "IP1", 1, 20), percentRecord(kCorso, "IP2", 2, 35)},
         "Consuntivo Committenti.",
         "CommittentiGestiti"},
        {"missing company, self-certified",
         "S",
         {percentRecord(kCorso, "IP1", 1, 20)},
         "Riconosciuto Committenti.",
         "CommittentiGestitiRicon"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        sql("UPDATE Corsi SET CommittentiGestiti = 'S', CommittentiGestitiRicon = 'S'");
        g_Autocertificato = c.autocertificato;
        replyWithFile(c.records);
        expectDossierQuestion();
        dialogs.expectMessage(kVariate + c.section).withIcon(kl::Icon::None);
        EXPECT_FALSE(VerificaPercentualiCofinanziamento(window));
        dialogs.verify();
        const QString other = c.resetColumn == "CommittentiGestiti" ? "CommittentiGestitiRicon" : "CommittentiGestiti";
        EXPECT_EQ(number("SELECT Count(*) FROM Corsi WHERE Rendicontato = 'S' AND " + c.resetColumn + " <> 'N'"), 0);
        EXPECT_EQ(number("SELECT Count(*) FROM Corsi WHERE " + other + " <> 'S'"), 0);
        EXPECT_FALSE(workTableLeft());
    }
    EXPECT_EQ(rows("SELECT AzIpAddress, PercMinPrivato FROM AziendeCorsi WHERE StatoAvanzamento = 40 ORDER BY "
                   "AzIpAddress"),
              (QStringList{"IP1|20", "IP2|35"}))
        << "the higher minimum raised the consuntivo percentage";
    // Raised, the same minimum no longer counts as a change.
    EXPECT_TRUE(refresh({percentRecord(kCorso, "IP1", 1, 20), percentRecord(kCorso, "IP2", 2, 35)}));
    dialogs.verify();
}

// A company row without its own percentage must be confirmed again.
TEST_F(CofinancingRefreshTest, ACompanyWithoutPercentageCountsAsChanged) {
    sql("UPDATE AziendeCorsi SET PercMinPrivato = Null WHERE AzIpAddress = 'IP2'");
    replyWithFile({percentRecord(kCorso, "IP1", 1, 20), percentRecord(kCorso, "IP2", 2, 0)});
    expectDossierQuestion();
    dialogs.expectMessageContaining("Le percentuali minime di cofinanziamento sono variate.");
    EXPECT_FALSE(VerificaPercentualiCofinanziamento(window));
    dialogs.verify();
}

// An empty file changes nothing; a reply without the file, with an earlier
// run's file still in the folder, is not decided by that file.
TEST_F(CofinancingRefreshTest, EmptyFileAndStaleReplyFile) {
    const QStringList before = flags();
    replyWithFile({});
    expectDossierQuestion();
    dialogs.expectMessage(
        "ConfrontaPercentualiMinCofTx1 - ATTENZIONE: il file .txt con i dati delle Percentuali Minime di "
        "Cofinanziamento è vuoto.Impossibile continuare.");
    EXPECT_FALSE(VerificaPercentualiCofinanziamento(window));
    dialogs.verify();
    EXPECT_EQ(flags(), before);
    EXPECT_FALSE(workTableLeft());

    kl::textfile::writeAll(replyFile(), QString::fromLatin1(percentRecord(kCorso, "IP1", 1, 20) + "\r\n" +
                                                            percentRecord(kCorso, "IP2", 2, 30) + "\r\n"));
    services.rescript(servicePath(), ScriptedReply::container({{"altro.tx1", {"#x#"}}}));
    expectDossierQuestion();
    EXPECT_FALSE(VerificaPercentualiCofinanziamento(window)) << "the earlier file would have passed";
    dialogs.verify();
    EXPECT_EQ(flags(), before);
}

}  // namespace
