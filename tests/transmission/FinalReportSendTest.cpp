// The final report's send sequence against the stand-in of the region's
// services: the files written and uploaded, the marks in both databases,
// the registrations, and each way the sequence stops.

#include "FinalReportSendFixture.h"

#include "core/Globals.h"
#include "core/MessageLines.h"
#include "platform/base/Windows1252.h"
#include "platform/db/Database.h"
#include "platform/db/DbCore.h"
#include "platform/ui/RunMode.h"
#include "services/SystemDate.h"
#include "support/fixtures/OtherWorkstation.h"
#include "transmission/FinalReportSend.h"
#include "transmission/TransmissionGlobals.h"

#include <QFile>

#include <sqlite3.h>

namespace {

using kl::test::ScriptedReply;

const QString kRiconosciuto = "Dati Consuntivo e Riconosciuto";
const QString kSenzaAutocert = "R1 Senza Autocertificazione";
const QString kSoloConsuntivo = "Solo Dati Consuntivo";
const QString kSuccesso = "Operazione ultimata con successo.";
const QString kErroreInvio =
    righeMessaggio({"Si sono verificati errore durante l'invio dei dati", "E' possibile rieffettuare la trasmissione.",
                    "Se il problema persiste contattare l'assistenza", "riportando questo messaggio."});
const QString kControlloInvio =
    righeMessaggio({"Non è stato possibile verificare lo stato avanzamento della pratica.",
                    "Non è quindi possibile al momento effettuare l'invio dei dati.E' possibile effettuare un nuovo "
                    "tentativo di invio.",
                    "Se il problema persiste contattare l'assitenza tecnica riportando questo messaggio."});

class FinalReportSendTest : public FinalReportSendFixture {
protected:
    FinalReportSendTest() { prepara(); }
    EsitoInvioRendiconto invia(const QString& tipo) {
        g_TipoInvioRend = tipo;
        return InviaRendiconto(finestra, "anna@esempio.it");
    }
    QStringList marcheLocali() {
        return rows("SELECT DISTINCT RendicontoTrasmesso FROM Corsi WHERE NumPratica = '2009/1234'") +
               rows("SELECT DataStampa, ConsuntivoTrasmesso FROM Rendiconti");
    }
    QStringList quoteSegnate() { return righeVX7310("SELECT DISTINCT TXconR1 FROM GiustifCorsi"); }
    QByteArray corpoAtteso(int stato) {
        QFile f(inTrasmissioni(nomeR1(stato)));
        if (!f.open(QIODevice::ReadOnly)) return "<missing>";
        QByteArray corpo = f.readAll();
        corpo.replace("\r\n", "\n");
        return nomeR1(stato).toLatin1() + "\n" + corpo;
    }
    int caricamenti() { return int(richiesteA(kUpload).size()); }
};

TEST_F(FinalReportSendTest, EachKindEndToEnd) {
    struct Caso {
        QString tipo;
        QList<int> stadi;
        QStringList registrazioni;
        QStringList marche;
        QStringList quote;
        bool rendiconto;
    };
    const QString data = "15/04/2009";
    const QList<Caso> casi = {
        {kRiconosciuto, {40, 60}, {"R1_40|40|%40", "R1_60|60|%60"}, {"True", data + "|<null>"}, {"True"}, true},
        {kSenzaAutocert, {40}, {"R1_40|40|%40"}, {"True", data + "|<null>"}, {"True"}, true},
        {kSoloConsuntivo, {40}, {"R1_40|40|%40"}, {"False", "|S"}, {"False"}, false},
    };
    ASSERT_FALSE(quoteSegnate().isEmpty());
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.tipo.toStdString());
        sql("UPDATE Corsi SET RendicontoTrasmesso = False");
        sql("UPDATE Rendiconti SET DataStampa = '', ConsuntivoTrasmesso = Null");
        {
            const auto vx = program.openReceipts();
            vx->execute("UPDATE GiustifCorsi SET TXconR1 = False", kl::FailOnError);
        }
        services.clearRequests();
        g_RendicontoTrasmesso = false;
        g_ConsuntivoTrasmesso = false;
        const qint64 prima = orologio.elapsedMs();
        dialogs.expectMessageContaining(kSuccesso).withTitle("Trasmissione dati alla Regione");
        EXPECT_EQ(invia(c.tipo), EsitoInvioRendiconto::Concluso);
        dialogs.verify();
        EXPECT_EQ(orologio.elapsedMs() - prima, 2000);

        const auto upload = richiesteA(kUpload);
        ASSERT_EQ(upload.size(), c.stadi.size());
        QStringList attese;
        for (int i = 0; i < c.stadi.size(); ++i) {
            EXPECT_EQ(upload[i].body, corpoAtteso(c.stadi[i]));
            EXPECT_TRUE(upload[i].body.endsWith("#Z#,#EOF#\n"));
            EXPECT_FALSE(programFileExists(nomeR1(c.stadi[i])));
            attese << QString(c.registrazioni[i]).replace("%" + QString::number(c.stadi[i]), nomeR1(c.stadi[i]));
        }
        EXPECT_EQ(registrazioni(), attese);
        for (const auto& r : richiesteA(percorso("REGISTRATRASMISSIONE"))) EXPECT_EQ(r.value("v_pratica"), "2009/1234");
        EXPECT_EQ(marcheLocali(), c.marche);
        EXPECT_EQ(quoteSegnate(), c.quote);
        EXPECT_EQ(g_RendicontoTrasmesso, c.rendiconto);
        EXPECT_TRUE(g_ConsuntivoTrasmesso);
        EXPECT_EQ(g_Email, "anna@esempio.it");
        EXPECT_TRUE(g_ConsentiInvioDati);
    }
}

TEST_F(FinalReportSendTest, TheDossiersStateOnTheCentralServer) {
    struct Caso {
        QString risposta;
        EsitoInvioRendiconto esito;
        int caricamenti;
        QString messaggio;
    };
    const QString giaInviati =
        righeMessaggio({"I dati di Rendiconto risultano essere già stati inviati ed acquisiti sugli archivi centrali.",
                        "Non è possibile procedere ad un nuovo invio."});
    const QList<Caso> casi = {
        {rispostaStato("18"), EsitoInvioRendiconto::Concluso, 2, kSuccesso},
        {rispostaStato("40"), EsitoInvioRendiconto::Concluso, 2, kSuccesso},
        {rispostaStato("59"), EsitoInvioRendiconto::Concluso, 2, kSuccesso},
        {rispostaStato("60"), EsitoInvioRendiconto::Concluso, 0, giaInviati},
        {rispostaStato("75"), EsitoInvioRendiconto::Concluso, 0, giaInviati},
        {rispostaStato(""), EsitoInvioRendiconto::Fermato, 0, kControlloInvio},
        {rispostaStato("0"), EsitoInvioRendiconto::Fermato, 0, kControlloInvio},
        {"ERRORE: pratica sconosciuta #1#", EsitoInvioRendiconto::Fermato, 0, kControlloInvio},
        {"senza cancelletti", EsitoInvioRendiconto::Fermato, 0, kControlloInvio},
        {"<HTML>#1#,#2#,#3#,#4#,#40#</HTML>", EsitoInvioRendiconto::Fermato, 0, kControlloInvio},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.risposta.toStdString());
        services.rescript(percorso("DATASISTEMA"), ScriptedReply::text(c.risposta.toLatin1()));
        services.clearRequests();
        sql("UPDATE Corsi SET RendicontoTrasmesso = False");
        if (c.messaggio == kSuccesso)
            dialogs.expectMessageContaining(c.messaggio);
        else if (c.messaggio == giaInviati)
            dialogs.expectMessage(c.messaggio).withTitle("Trasmissione non effettuabile.");
        else
            dialogs.expectMessage(c.messaggio).withTitle("Controllo invio dati");
        EXPECT_EQ(invia(kRiconosciuto), c.esito);
        dialogs.verify();
        EXPECT_EQ(caricamenti(), c.caricamenti);
        EXPECT_EQ(registrazioni().size(), c.caricamenti);
        const QStringList richiestaStato = [&] {
            QStringList r;
            for (const auto& q : richiesteA(percorso("DATASISTEMA"))) r << QString::fromLatin1(q.query);
            return r;
        }();
        EXPECT_EQ(richiestaStato, QStringList{"gruppo=A&codice=417&annoGestione=2009&v_pratica1=2009/1234"});
        if (c.caricamenti == 0) {
            EXPECT_EQ(rows("SELECT DISTINCT RendicontoTrasmesso FROM Corsi"), QStringList{"False"});
            // Built and not sent: the files stay in the program folder.
            EXPECT_TRUE(programFileExists(nomeR1(40)));
            EXPECT_TRUE(programFileExists(nomeR1(60)));
        }
    }
}

TEST_F(FinalReportSendTest, StateReadFromTheFifthField) {
    const QList<QPair<QString, int>> casi = {
        {"#a#,#b#,#c#,#d#,#0#", 0},
        {"#a#,#b#,#c#,#d#,#39#", 39},
        {"#a#,#b#,#c#,#d#,#40#\r\n", 40},
        {"#a#,#b#,#c#,#d#,#60#", 60},
        {"#a#,#b#,#c#,#d#,#32767#", 60},
        {"#a#,#b#,#c#,#d#,#32768#", 0},
        {"#a#,#b#,#c#,#d#,#-5#", 0},
        {"#a#,#b#,#c#,#d#,#xx#", 0},
        {"#a#,#b#,#c#,#d#", 0},
        {"#a#,#b#,#c#,#d#,#", 0},
        {"nessun campo", 0},
    };
    for (const auto& [risposta, stato] : casi)
        EXPECT_EQ(StatoDaRispostaDataSistema(QString(risposta).replace("\\r\\n", "\r\n")), stato)
            << risposta.toStdString();
}

TEST_F(FinalReportSendTest, ADossierNoLongerTheOperatorsIsRefusedOnOneLine) {
    services.rescript(percorso("CTRLCAMBIOCODICE"), ScriptedReply::text("NO"));
    // The production service even when the command line is "DEBUG".
    kl::setRawCommandLine("DEBUG");
    dialogs
        .expectMessage(
            "La pratica selezionata risulta essere stata assegnata ad un altro operatore. Impossibile "
            "effettuare la trasmissione. Contattare il servizio di assistenza V.M.T. riportando questo "
            "messaggio.")
        .withTitle("KL5500 - Controllo Cambio Codice Operatore");
    EXPECT_EQ(invia(kRiconosciuto), EsitoInvioRendiconto::Rifiutato);
    dialogs.verify();
    const auto controllo = richiesteA(percorso("CTRLCAMBIOCODICE"));
    ASSERT_EQ(controllo.size(), 1);
    EXPECT_EQ(controllo[0].body, "gruppo=A&codice=417&pratica=2009/1234");
    EXPECT_EQ(caricamenti(), 0);
    EXPECT_FALSE(programFileExists(nomeR1(40)));
    EXPECT_FALSE(g_ConsentiStampaDefinitiva);
    EXPECT_FALSE(g_ConsentiInvioConsuntivo);
    EXPECT_FALSE(g_ConsentiInvioDati);
}

TEST_F(FinalReportSendTest, AnUnfinishedFileIsNeitherUploadedNorMarked) {
    // A writer that stops after its message leaves no file to send, and
    // nothing is asked of the server: without the operator's installation
    // row, or on an activity code that cannot be split (never written as a
    // made-up progressive).
    const QString id = rows("SELECT IdAttivita FROM Corsi ORDER BY IdAttivita").front();
    const QString progr = rows("SELECT ProgrAttivita FROM Corsi WHERE IdAttivita = " + id).front();
    const struct {
        const char* nome;
        QString prepara;
        QString annulla;
        QString messaggio;
    } casi[] = {
        {"activity code", "UPDATE Corsi SET ProgrAttivita = '3A' WHERE IdAttivita = " + id,
         "UPDATE Corsi SET ProgrAttivita = '" + progr + "' WHERE IdAttivita = " + id,
         "5 - Chiamata di routine o argomento non validi (codice attività \"3A\" dell'attività " + id +
             ", non scomponibile)"},
        {"no installation row", "DELETE FROM Installazione", QString(), "3021 - "},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        sql(c.prepara);
        dialogs.expectMessageContaining(c.messaggio);
        dialogs.expectMessageContaining("Il file contenente i dati del modello R1:")
            .withTitle("Anomalie nella trasmissione");
        EXPECT_EQ(invia(kRiconosciuto), EsitoInvioRendiconto::Fermato);
        dialogs.verify();
        EXPECT_EQ(caricamenti(), 0);
        EXPECT_TRUE(registrazioni().isEmpty());
        EXPECT_TRUE(richiesteA(percorso("DATASISTEMA")).isEmpty());
        EXPECT_EQ(rows("SELECT DISTINCT RendicontoTrasmesso FROM Corsi"), QStringList{"False"});
        EXPECT_EQ(quoteSegnate(), QStringList{"False"});
        EXPECT_FALSE(programFileExists(nomeR1(40)));
        EXPECT_FALSE(QFile::exists(inTrasmissioni(nomeR1(40))));
        EXPECT_FALSE(g_ConsuntivoTrasmesso);
        EXPECT_EQ(g_dbVX7310, nullptr);
        if (!c.annulla.isEmpty()) sql(c.annulla);
    }
}

TEST_F(FinalReportSendTest, TheReceiptsMarkFailingLeavesTheLocalMarks) {
    {
        const auto vx = program.openReceipts();
        ASSERT_EQ(sqlite3_exec(vx->core()->handle(),
                               "CREATE TRIGGER NoMarca BEFORE UPDATE ON GiustifCorsi WHEN NEW.IdAttivita = "
                               "(SELECT MAX(IdAttivita) FROM GiustifCorsi) BEGIN SELECT RAISE(ABORT, "
                               "'marca rifiutata'); END",
                               nullptr, nullptr, nullptr),
                  SQLITE_OK);
    }
    dialogs.expectMessageContaining("3000 - ");
    dialogs.expectMessageContaining(kSuccesso);
    EXPECT_EQ(invia(kSenzaAutocert), EsitoInvioRendiconto::Concluso);
    dialogs.verify();
    EXPECT_EQ(marcheLocali(), (QStringList{"True", "15/04/2009|<null>"}));
    EXPECT_TRUE(g_RendicontoTrasmesso);
    // No share half-marked; the registration still made.
    EXPECT_EQ(quoteSegnate(), QStringList{"False"});
    EXPECT_EQ(registrazioni().size(), 1);
    EXPECT_EQ(g_dbVX7310, nullptr);
}

TEST_F(FinalReportSendTest, ALocalMarkFailingMarksNothingAndRegistersNothing) {
    ASSERT_EQ(sqlite3_exec(g_dbKL5500->core()->handle(),
                           "CREATE TRIGGER NoData BEFORE UPDATE ON Rendiconti BEGIN "
                           "SELECT RAISE(ABORT, 'data rifiutata'); END",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    dialogs.expectMessageContaining("3000 - ");
    dialogs.expectMessage(kErroreInvio);
    EXPECT_EQ(invia(kSenzaAutocert), EsitoInvioRendiconto::Concluso);
    dialogs.verify();
    EXPECT_EQ(caricamenti(), 1);
    // Corsi was marked first, inside the same transaction: undone.
    EXPECT_EQ(rows("SELECT DISTINCT RendicontoTrasmesso FROM Corsi"), QStringList{"False"});
    EXPECT_EQ(quoteSegnate(), QStringList{"False"});
    EXPECT_TRUE(registrazioni().isEmpty());
    EXPECT_FALSE(g_RendicontoTrasmesso);
    EXPECT_FALSE(g_ConsuntivoTrasmesso);
    EXPECT_FALSE(g_ConsentiInvioDati);
}

TEST_F(FinalReportSendTest, AFailedConsuntivoUploadStillSendsTheRiconosciuto) {
    services.rescript(kUpload, ScriptedReply::text("rifiutato"));
    services.script(kUpload, ScriptedReply::text("Trasmissione completata con successo"));
    dialogs.expectMessageContaining("Operazione non riuscita");
    dialogs.expectMessage(kErroreInvio);
    EXPECT_EQ(invia(kRiconosciuto), EsitoInvioRendiconto::Concluso);
    dialogs.verify();
    EXPECT_EQ(caricamenti(), 2);
    EXPECT_EQ(registrazioni(), QStringList{"R1_60|60|" + nomeR1(60)});
    EXPECT_TRUE(g_RendicontoTrasmesso);
    EXPECT_FALSE(g_ConsuntivoTrasmesso);
    EXPECT_EQ(quoteSegnate(), QStringList{"True"});
    EXPECT_FALSE(g_ConsentiStampaDefinitiva);
    EXPECT_FALSE(g_ConsentiInvioConsuntivo);
    EXPECT_FALSE(g_ConsentiInvioDati);
    // The failed file stays in the program folder.
    EXPECT_TRUE(programFileExists(nomeR1(40)));
}

TEST_F(FinalReportSendTest, TheDebugCommandLineMarksButDoesNotRegister) {
    g_ModoEsecuzione = "DEBUG";
    kl::setRawCommandLine("DEBUG");
    // The state request offers the test databases: production chosen.
    dialogs.expectInputBox().answer("P");
    dialogs.expectMessageContaining("Modifico il nome dell'allegato");
    dialogs.expectMessageContaining("Effettuare realmente la trasmissione?").answer(kl::Answer::No);
    dialogs.expectMessageContaining(kSuccesso);
    EXPECT_EQ(invia(kSoloConsuntivo), EsitoInvioRendiconto::Concluso);
    dialogs.verify();
    EXPECT_TRUE(registrazioni().isEmpty());
    EXPECT_EQ(rows("SELECT DISTINCT ConsuntivoTrasmesso FROM Rendiconti"), QStringList{"S"});
}

TEST_F(FinalReportSendTest, AnEmptyKindBuildsNothingButReadsTheState) {
    EXPECT_EQ(invia(QString()), EsitoInvioRendiconto::Concluso);
    EXPECT_TRUE(dialogs.shown().empty());
    EXPECT_EQ(richiesteA(percorso("DATASISTEMA")).size(), 1);
    EXPECT_EQ(caricamenti(), 0);
    EXPECT_EQ(orologio.elapsedMs(), 2000);
}

TEST_F(FinalReportSendTest, TheReceiptsDatabaseInUseStopsBeforeAnyFile) {
    kl::test::OtherWorkstation altra(g_PathMdbVX7310, program.receiptsPassword());
    dialogs.expectMessageContaining("Attenzione: altri utenti sono connessi alla base dati di VX7310.");
    EXPECT_EQ(invia(kRiconosciuto), EsitoInvioRendiconto::Fermato);
    dialogs.verify();
    EXPECT_FALSE(programFileExists(nomeR1(40)));
    EXPECT_TRUE(richiesteA(percorso("DATASISTEMA")).isEmpty());
    EXPECT_EQ(caricamenti(), 0);
}

}  // namespace
