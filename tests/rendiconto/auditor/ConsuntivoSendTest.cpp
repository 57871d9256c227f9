// The auditor request with its safety copies, and the consuntivo data sent
// through the final report's send window.

#include "AuditorServiceFixture.h"

#include "rendiconto/auditor/ConsuntivoSend.h"

#include "core/Globals.h"
#include "platform/base/EndProgram.h"
#include "platform/ui/RunMode.h"
#include "platform/db/Database.h"
#include "../../consuntivo/ExclusiveHolder.h"
#include "platform/db/DbCore.h"
#include "support/fixtures/OtherWorkstation.h"
#include "transmission/TransmissionGlobals.h"

#include <QDir>
#include <QFile>

#include <atomic>
#include <optional>
#include <stdexcept>

namespace {

using kl::test::ScriptedReply;

class ConsuntivoSendTest : public AuditorServiceFixture {
protected:
    ConsuntivoSendTest() {
        services.script(QUrl(program.setting("CONNESSIONE", "BRINA")).path(),
                        ScriptedReply::text("RISPOSTA: OK;12345678901"));
        rev.data = "04/03/2010";
        g_RevisoreRichiesto = false;
    }
    ~ConsuntivoSendTest() override {
        g_RevisoreRichiesto = false;
        g_ConsuntivoStampato = false;
        g_ConsuntivoTrasmesso = false;
        g_NomeFileR1.clear();
        g_TipoInvioRend.clear();
        g_ModoEsecuzione.clear();
        impostaPermessi(false);
    }
    // The request accepted and its date read back.
    void richiestaAccettata(const QByteArray& data = "04/03/2010") {
        services.rescript(percorso("RICHIESTAREVISORE"), ScriptedReply::text("OK"));
        services.rescript(percorso("ESTRAIDATAREVISORE"), ScriptedReply::record({"2009/1234", data, data, "A1", "39"}));
    }
    QString copia(const QString& nome) const { return program.folder() + "/2009-1234-RR-" + nome; }
    QByteArray contenuto(const QString& nome) const {
        QFile f(copia(nome));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QStringList copie() const {
        return QDir(program.folder())
            .entryList({"2009-1234-RR-*"}, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    }
    int richiesteA(const QString& chiave) const {
        int n = 0;
        for (const auto& r : services.requests()) n += r.path == percorso(chiave).toLatin1();
        return n;
    }
};

// The first request copies both databases; the second keeps the first
// copies as the earlier generation. The main database's handle stays the
// one every window holds, open.
TEST_F(ConsuntivoSendTest, AConfirmedRequestCopiesBothDatabasesWithOneEarlierGeneration) {
    richiestaAccettata();
    kl::Database* locale = g_dbKL5500.get();
    EXPECT_TRUE(SequenzaRichiestaRevisore(rev, ChiamanteRichiesta::Invio));
    dialogs.verify();
    EXPECT_FALSE(g_cnVX7310) << "the receipts database is let go";
    EXPECT_EQ(copie(), QStringList({"2009-1234-RR-KL5500.MDB", "2009-1234-RR-VX7310.MDB"}));
    EXPECT_EQ(dataRegistrata(), "04/03/2010");
    EXPECT_EQ(revisoreRichiesto(), QStringList({"'S'"}));
    EXPECT_TRUE(g_RevisoreRichiesto);
    EXPECT_FALSE(rev.dataAbilitata) << "the send command's box, once the date is read back";
    EXPECT_EQ(g_dbKL5500.get(), locale);
    EXPECT_TRUE(g_dbKL5500->isOpen());
    // The copy of KL5500.mdb was taken before the date was written.
    {
        auto copiaLocale =
            kl::Database::open(copia("KL5500.MDB"), kl::OpenOptions::sharedWith(program.localPassword()));
        EXPECT_EQ(rowsOf(*copiaLocale, "SELECT DataRichiestaRevisore FROM Rendiconti"), QStringList({"<null>"}));
    }

    const QByteArray primaVX = contenuto("VX7310.MDB"), primaKL = contenuto("KL5500.MDB");
    rev.data = "05/03/2010";
    richiestaAccettata("05/03/2010");
    EXPECT_TRUE(SequenzaRichiestaRevisore(rev, ChiamanteRichiesta::StampaDefinitiva));
    EXPECT_EQ(copie(), QStringList({"2009-1234-RR-KL5500.MDB", "2009-1234-RR-KL5500_old.MDB", "2009-1234-RR-VX7310.MDB",
                                    "2009-1234-RR-VX7310_old.MDB"}));
    EXPECT_EQ(contenuto("VX7310_old.MDB"), primaVX);
    EXPECT_EQ(contenuto("KL5500_old.MDB"), primaKL);
    EXPECT_NE(contenuto("KL5500.MDB"), primaKL);
    EXPECT_EQ(dataRegistrata(), "05/03/2010");
    EXPECT_TRUE(QDir(program.folder()).exists("Trasmissioni")) << "made by the definitive print's request";
}

// A request refused, or not read back, leaves every earlier copy as it was
// and records nothing; the definitive print's request withdraws the
// consuntivo send.
TEST_F(ConsuntivoSendTest, ARequestNotConfirmedLeavesTheEarlierCopiesAsTheyWere) {
    richiestaAccettata();
    ASSERT_TRUE(SequenzaRichiestaRevisore(rev, ChiamanteRichiesta::Invio));
    sql("UPDATE Rendiconti SET DataRichiestaRevisore = Null");
    g_RevisoreRichiesto = false;
    const QByteArray primaVX = contenuto("VX7310.MDB"), primaKL = contenuto("KL5500.MDB");

    struct Caso {
        ScriptedReply richiesta;
        ScriptedReply lettura;
        QString esito;
    };
    const Caso casi[] = {
        {ScriptedReply::refusal("data"), ScriptedReply::record({"2009/1234", "04/03/2010", "04/03/2010", "A1", "39"}),
         "inviata"},
        {ScriptedReply::text("OK"), ScriptedReply::record({"2009/1234", "", "04/03/2010", "A1", "39"}), "acquisita"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.esito.toStdString());
        services.rescript(percorso("RICHIESTAREVISORE"), c.richiesta);
        services.rescript(percorso("ESTRAIDATAREVISORE"), c.lettura);
        if (c.esito == "inviata")
            dialogs.expectMessageContaining("Si è verificato un errore in fase di invio dei dati.");
        dialogs.expectMessage(
            "Si è verificato un errore in fase di invio dei dati. La richiesta del revisore non è "
            "stata " +
            c.esito +
            ".\r\nE' possibile rieffettuare l'operazione. Se il problema persiste contattare "
            "l'assistenza riportando questo messaggio.");
        g_ConsentiInvioConsuntivo = true;
        EXPECT_FALSE(SequenzaRichiestaRevisore(rev, ChiamanteRichiesta::StampaDefinitiva));
        dialogs.verify();
        EXPECT_EQ(copie(), QStringList({"2009-1234-RR-KL5500.MDB", "2009-1234-RR-VX7310.MDB"}));
        EXPECT_EQ(contenuto("VX7310.MDB"), primaVX);
        EXPECT_EQ(contenuto("KL5500.MDB"), primaKL);
        EXPECT_EQ(dataRegistrata(), "");
        EXPECT_FALSE(g_RevisoreRichiesto);
        EXPECT_FALSE(g_ConsentiInvioConsuntivo);
        EXPECT_TRUE(g_dbKL5500->isOpen());
    }
}

// Somebody else on the receipts database: told, nothing copied or sent.
TEST_F(ConsuntivoSendTest, AnotherUserOfTheReceiptsDatabaseStopsTheRequestBeforeAnyCopy) {
    richiestaAccettata();
    kl::test::OtherWorkstation altro(program.receiptsDatabasePath(), program.receiptsPassword());
    dialogs.expectMessageContaining("Attenzione: altri utenti sono connessi alla base dati di VX7310.")
        .withTitle("VX7310 - Elaborazione Dati.");
    EXPECT_FALSE(SequenzaRichiestaRevisore(rev, ChiamanteRichiesta::Invio));
    dialogs.verify();
    EXPECT_TRUE(copie().isEmpty());
    EXPECT_EQ(richiesteA("RICHIESTAREVISORE"), 0);
}

// From the check to the lock of the quote shares the receipts database is
// held: another station that tries to take it while the request is being
// posted (its own download, say) is refused, and the shares are locked.
TEST_F(ConsuntivoSendTest, TheReceiptsDatabaseStaysHeldFromTheCheckToTheLock) {
    richiestaAccettata();
    const QString ricevute = program.receiptsDatabasePath(), password = program.receiptsPassword();
    std::optional<consuntivo_test::ExclusiveHolder> altro;
    std::atomic<int> tentativi = 0, rifiuti = 0;
    services.respond(percorso("RICHIESTAREVISORE"), [&](const auto&, const auto&) {
        ++tentativi;
        try {
            altro.emplace(ricevute, password);
        } catch (const std::runtime_error&) {
            ++rifiuti;
        }
        return ScriptedReply::text("OK");
    });
    EXPECT_TRUE(SequenzaRichiestaRevisore(rev, ChiamanteRichiesta::Invio));
    dialogs.verify();
    altro.reset();
    ASSERT_EQ(tentativi.load(), 1) << "the other station never tried";
    EXPECT_EQ(rifiuti.load(), 1);
    EXPECT_EQ(revisoreRichiesto(), QStringList({"'S'"}));
    EXPECT_EQ(dataRegistrata(), "04/03/2010");
    kl::test::OtherWorkstation dopo(ricevute, password);
}

// A lock of the quote shares that fails all the same: after its own error
// the user is told plainly that the request was sent and the shares stay
// editable; the request the central archives hold is recorded.
TEST_F(ConsuntivoSendTest, AQuoteShareLockThatFailsIsToldPlainly) {
    richiestaAccettata();
    rifiutaBloccoQuote();
    dialogs.expectMessageContaining("3000 - ");
    dialogs
        .expectMessage(
            "La richiesta del revisore è stata inviata, ma le quote parte della pratica 2009/1234 non sono state "
            "bloccate nella base dati di VX7310 e restano modificabili.\r\nContattare l'assistenza tecnica "
            "riportando questo messaggio.")
        .withTitle("Richiesta Revisore")
        .withIcon(kl::Icon::Exclamation);
    EXPECT_TRUE(SequenzaRichiestaRevisore(rev, ChiamanteRichiesta::Invio));
    dialogs.verify();
    EXPECT_EQ(revisoreRichiesto(), QStringList({"'N'"}));
    EXPECT_EQ(dataRegistrata(), "04/03/2010");
    EXPECT_TRUE(g_RevisoreRichiesto);
}

// The copy of KL5500.mdb fails while the database is closed: the database
// is open again afterwards, the user is told, and the request that the
// central archives hold is recorded.
TEST_F(ConsuntivoSendTest, AFailedCopyOfTheMainDatabaseIsToldAndTheDatabaseOpenAgain) {
    richiestaAccettata();
    // A folder where the new copy is to go: the copy cannot take its name.
    ASSERT_TRUE(QDir(program.folder()).mkdir("2009-1234-RR-KL5500_new.MDB"));
    kl::Database* locale = g_dbKL5500.get();
    dialogs.expectMessageContaining("La copia di sicurezza della base dati KL5500 non è stata creata")
        .withTitle("Copia di sicurezza non riuscita");
    EXPECT_TRUE(SequenzaRichiestaRevisore(rev, ChiamanteRichiesta::Invio));
    dialogs.verify();
    EXPECT_EQ(g_dbKL5500.get(), locale);
    ASSERT_TRUE(g_dbKL5500->isOpen());
    EXPECT_EQ(dataRegistrata(), "04/03/2010");
    EXPECT_TRUE(g_RevisoreRichiesto);
    EXPECT_FALSE(QFile::exists(copia("KL5500.MDB")));
    EXPECT_TRUE(QFile::exists(copia("VX7310.MDB")));
}

// The send window is shown with the kind "Solo Dati Consuntivo", which
// does not outlive it; the file it wrote leaves the program folder.
TEST_F(ConsuntivoSendTest, TheConsuntivoGoesThroughTheSendWindowAndItsFileLeavesTheFolder) {
    const QString file = program.folder() + "/R1_prova.txt";
    QString tipo;
    rev.invioRendiconto = [&] {
        tipo = g_TipoInvioRend;
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        g_NomeFileR1 = "R1_prova.txt";
    };
    InvioConsuntivo(rev);
    EXPECT_EQ(tipo, "Solo Dati Consuntivo");
    EXPECT_EQ(g_TipoInvioRend, "");
    EXPECT_FALSE(QFile::exists(file));

    // A send that wrote nothing deletes nothing.
    g_NomeFileR1.clear();
    QFile altro(program.folder() + "/R1_altro.txt");
    ASSERT_TRUE(altro.open(QIODevice::WriteOnly));
    altro.close();
    rev.invioRendiconto = {};
    InvioConsuntivo(rev);
    EXPECT_TRUE(altro.exists());
}

// The send command of a printed consuntivo, by the state it finds.
TEST_F(ConsuntivoSendTest, TheSendCommandGuardsItselfThenSendsTheRequestAndTheConsuntivo) {
    services.script(percorso("VERSIONE"), ScriptedReply::text("0.0.0#0.0.0#"));
    // No request date in the box: nothing reaches the server.
    rev.data.clear();
    dialogs.expectMessage("Per poter procedere alla trasmissione è necessario effetuare la stampa Definitiva.")
        .withTitle("Data richiesta assente.");
    InviaRichiestaEConsuntivo(rev);
    dialogs.verify();
    EXPECT_TRUE(QDir(program.folder()).exists("Trasmissioni"));

    // The dossier's Rendiconti row says not printed, whatever the global.
    rev.data = "04/03/2010";
    g_ConsuntivoStampato = true;
    sql("UPDATE Rendiconti SET ConsuntivoStampato = 'N'");
    dialogs.expectMessageContaining("non risulta essere stata prodotta la stampa del Consuntivo.")
        .withTitle("Invio dati.");
    InviaRichiestaEConsuntivo(rev);
    dialogs.verify();
    EXPECT_TRUE(services.requests().isEmpty());

    // Both allowed: the request, then the consuntivo in the same click.
    sql("UPDATE Rendiconti SET ConsuntivoStampato = 'S'");
    impostaPermessi(true);
    richiestaAccettata();
    dialogs.expectMessage("Verranno ora inviati i dati di consuntivo.").withTitle("Richiesta Revisore");
    InviaRichiestaEConsuntivo(rev);
    dialogs.verify();
    EXPECT_EQ(richiesteA("RICHIESTAREVISORE"), 1);
    EXPECT_EQ(rev.inviiRendiconto, 1);
    EXPECT_TRUE(g_RevisoreRichiesto);

    // Sent on an earlier day: told, then the progress decides the consuntivo.
    g_ConsentiInvioDati = false;
    for (const char* stato : {"39", "40"}) {
        services.rescript(percorso("DATASISTEMA"),
                          ScriptedReply::record({"2009/1234", "04/03/2010", "01/04/2010", "A1", stato}));
        dialogs
            .expectMessage(
                "La richiesta del revisore risulta essere già stata effettuata ed acquisita. Non verrà "
                "ritrasmessa.")
            .withTitle("Richiesta già inviata.");
        if (QByteArray(stato) == "39") dialogs.expectMessage("Verranno ora inviati i dati di consuntivo.");
        InviaRichiestaEConsuntivo(rev);
        dialogs.verify();
    }
    EXPECT_EQ(richiesteA("RICHIESTAREVISORE"), 1);
    EXPECT_EQ(rev.inviiRendiconto, 2);

    // A version that may not transmit: both sends withdrawn.
    impostaPermessi(true);
    services.rescript(percorso("VERSIONE"), ScriptedReply::text("0.0.0#0.0.0#S#"));
    dialogs.expectMessageContaining("non è più gestito dalla Regione.");
    InviaRichiestaEConsuntivo(rev);
    dialogs.verify();
    EXPECT_EQ(permessi(), "T F F");
    EXPECT_EQ(rev.inviiRendiconto, 2);
}

// In the run mode "DEBUG" the request is confirmed first, and the send
// command offers to end the program before the consuntivo.
TEST_F(ConsuntivoSendTest, InDebugTheRequestIsConfirmedAndTheProgramMayEndBeforeTheConsuntivo) {
    g_ModoEsecuzione = "DEBUG";
    richiestaAccettata();
    dialogs
        .expectMessage("Attenzione CONFERMANDO (anche in modalità debug) la trasmissione viene effettuata. PROCEDERE?")
        .withTitle("VISIBILE SOLO IN DEBUG")
        .answer(kl::Answer::No);
    EXPECT_FALSE(SequenzaRichiestaRevisore(rev, ChiamanteRichiesta::StampaDefinitiva));
    dialogs.verify();
    EXPECT_TRUE(services.requests().isEmpty());
    EXPECT_TRUE(copie().isEmpty());

    services.script(percorso("VERSIONE"), ScriptedReply::text("0.0.0#0.0.0#"));
    sql("UPDATE Rendiconti SET ConsuntivoStampato = 'S'");
    g_ConsuntivoStampato = true;
    g_ConsentiInvioConsuntivo = true;
    dialogs.expectMessageContaining("Non verrà ritrasmessa.");
    dialogs.expectMessageContaining("Vuoi simulare una anomalia").withTitle("Solo in Debug").answer(kl::Answer::Yes);
    EXPECT_THROW(InviaRichiestaEConsuntivo(rev), kl::ProgramEnded);
    dialogs.verify();
    EXPECT_EQ(rev.inviiRendiconto, 0);
}

}  // namespace
