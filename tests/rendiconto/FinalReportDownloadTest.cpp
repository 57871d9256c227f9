// The final-report window's downloads, against the stand-in of the
// region's services: request, reply, split and load in one go.

#include "RendDownloadFixture.h"
#include "core/Globals.h"
#include "platform/db/Database.h"
#include "platform/ini/IniFile.h"
#include "platform/ui/RunMode.h"
#include "rendiconto/EnrolmentChangeList.h"
#include "rendiconto/FinalReportDownload.h"
#include "rendiconto/RendicontoGlobals.h"
#include "services/VersionCheck.h"

#include <QDir>
#include <QUrl>

namespace {

using namespace persone;
using kl::test::ScriptedReply;

const QString kQueryRendiconto = "gruppo=A&codice=417&annoGestione=2009&numPratica=2009/1234";

class FinalReportDownloadTest : public RendDownloadFixture {
protected:
    void SetUp() override {
        costruisci();
        sql("UPDATE Corsi SET CommittentiGestiti = 'S', CodPercorso = Null");
        g_Autocertificato = "S";
        QList<FileScaricato> rendiconto = fileRendiconto();
        aziende = rendiconto.takeAt(9);
        servizi(contenitore(rendiconto));
        services.script(path("CONNESSIONE", "DATICOMMITTENTI"), ScriptedReply::text(contenitore({aziende})));
    }
    QList<kl::test::ReceivedRequest> richieste(const QString& servizio) {
        QList<kl::test::ReceivedRequest> trovate;
        for (const auto& r : services.requests())
            if (QString::fromLatin1(r.servicePath) == servizio) trovate << r;
        return trovate;
    }
    void expectRifiuto(const QString& servizio, const QString& testo) {
        dialogs
            .expectMessage("Operazione non riuscita (servizio: " + servizio.mid(1) +
                           "). Il server ha restituito il seguente messaggio di errore: \r\n\r\n" + testo +
                           "\r\n\r\nControllare i dati immessi e ritentare l'operazione, oppure contattare il "
                           "servizio di assistenza VMT riportando questo messaggio.")
            .withTitle("Errore restituito dal Server");
    }

    FileScaricato aziende;
};

// A first download: the two requests, the split, the full load committed,
// the files in CARICATI and the container gone.
TEST_F(FinalReportDownloadTest, AFirstDownloadLoadsEverythingAsOneUnit) {
    expectAvvioScarico();
    expectVersioneAggiornata();
    ASSERT_TRUE(ScaricoDati(rend, false)) << contesto.ErroreCaricamento.toStdString();
    dialogs.verify();
    const auto rendiconto = richieste(path("CONNESSIONE", "RENDICONTO"));
    ASSERT_EQ(rendiconto.size(), 1);
    EXPECT_TRUE(rendiconto[0].viaBridge);
    EXPECT_EQ(QString::fromLatin1(rendiconto[0].query), kQueryRendiconto);
    const auto committenti = richieste(path("CONNESSIONE", "DATICOMMITTENTI"));
    ASSERT_EQ(committenti.size(), 1);
    EXPECT_EQ(QString::fromLatin1(committenti[0].body),
              "gruppo=A&codice=417&passwd=SEGRETA&anno=2009&pratica=2009/1234");
    EXPECT_EQ(number("SELECT Count(*) FROM AziendeCorsi"), 3);
    EXPECT_EQ(rows("SELECT IdAttivita, CodFiscale, OreDocenza FROM DocentiCorsi"),
              QStringList{"1001|" + kVerdi.codFiscale + "|20"});
    EXPECT_EQ(rows("SELECT CodPercorso, CodiceCUP FROM Corsi WHERE IdAttivita = 1001"), QStringList{"2|J11B0900"});
    for (const char* f : {"RenCorsi", "AziendeCorsi", "Verbali", "RenDOCENZE"})
        EXPECT_TRUE(esiste(QString("CARICATI/") + f + ".car")) << f;
    EXPECT_FALSE(esiste("tmpFiles.tx1"));
    EXPECT_FALSE(esiste("kl5500.ren"));
    EXPECT_EQ(rend.accessi, 1);
    EXPECT_EQ(rend.attesa.last(), "nascondi");
    EXPECT_TRUE(barra.didascalie.contains("Elaborazione dati scaricati completata."));
}

// A dossier with its Rendiconti row downloads nothing unless forced; the
// connection prompt cancelled asks nothing.
TEST_F(FinalReportDownloadTest, ARendicontiRowOrACancelledPromptAsksNothing) {
    sql("INSERT INTO Rendiconti (GrupOpe, Operatore, AnnGest, NumPratica) VALUES ('A', 417, '2009', '2009/1234')");
    EXPECT_TRUE(ScaricoDati(rend, false));
    expectAvvioScarico(kl::Answer::Cancel);
    EXPECT_FALSE(ScaricoDati(rend, true));
    dialogs.verify();
    EXPECT_TRUE(services.requests().isEmpty());
}

// Each refusal before the load: its messages and its result, the database
// unchanged.
TEST_F(FinalReportDownloadTest, EachRefusalHasItsMessagesAndResult) {
    const QString prima = picture();

    // A version that may no longer be used: True, nothing downloaded.
    services.rescript(path("CONNESSIONE", "VERSIONE"), ScriptedReply::fields({"99.0.0", "99.0.1"}));
    expectAvvioScarico();
    dialogs.expectMessageContaining("non è aggiornata.").withTitle("Controllo Versione");
    EXPECT_TRUE(ScaricoDati(rend, true));
    EXPECT_EQ(rend.accessi, 0);
    services.rescript(path("CONNESSIONE", "VERSIONE"),
                      ScriptedReply::fields({"0.0.1", TestoVersioneApplicativo().toLatin1()}));

    // The login given up: False, no message.
    rend.accesso = [] {};
    expectAvvioScarico();
    expectVersioneAggiornata();
    EXPECT_FALSE(ScaricoDati(rend, true));
    EXPECT_FALSE(rend.attesa.contains("mostra"));
    rend.accesso = [] {
        g_Email = "ufficio@ente.example";
        g_PasswordServizi = "SEGRETA";
    };

    // The final-report service refuses (any letter case of the connection
    // error too): the server's text, False.
    for (const char* rifiuto : {"ERRORE: pratica sconosciuta", "errore nel collegamento al database"}) {
        services.rescript(path("CONNESSIONE", "RENDICONTO"), ScriptedReply::text(rifiuto));
        expectAvvioScarico();
        expectVersioneAggiornata();
        expectRifiuto(path("CONNESSIONE", "RENDICONTO"), rifiuto);
        EXPECT_FALSE(ScaricoDati(rend, true)) << rifiuto;
        EXPECT_FALSE(esiste("tmpFiles.tx1"));
    }
    services.rescript(path("CONNESSIONE", "RENDICONTO"), ScriptedReply::text(contenitore(fileRendiconto().mid(0, 9))));

    // The client-company service refuses: False, the first reply's files
    // left unloaded.
    services.rescript(path("CONNESSIONE", "DATICOMMITTENTI"), ScriptedReply::refusal("password errata"));
    expectAvvioScarico();
    expectVersioneAggiornata();
    expectRifiuto(path("CONNESSIONE", "DATICOMMITTENTI"), "ERRORE: password errata");
    EXPECT_FALSE(ScaricoDati(rend, true));
    EXPECT_TRUE(esiste("RenCorsi.tx1"));

    // The client-company transfer breaks: the transfer error, then the
    // connection error.
    services.rescript(path("CONNESSIONE", "DATICOMMITTENTI"), ScriptedReply::dropped(contenitore({aziende})));
    expectAvvioScarico();
    expectVersioneAggiornata();
    dialogs.expectMessageContaining("Si è verificato un errore in trasmissione, ").withTitle("Errore di trasmissione");
    dialogs.expectMessageContaining("Errore di connessione al server (server: ").withTitle("Errore di connessione");
    EXPECT_FALSE(ScaricoDati(rend, true));

    // A password that would change the request is refused before posting,
    // without being quoted.
    services.clearRequests();
    rend.accesso = [] {
        g_Email = "ufficio@ente.example";
        g_PasswordServizi = "A&B=C";
    };
    expectAvvioScarico();
    expectVersioneAggiornata();
    dialogs
        .expectMessage("Impossibile inviare la richiesta al servizio " + path("CONNESSIONE", "DATICOMMITTENTI").mid(1) +
                       ": la password dei servizi contiene il carattere \"&\" o \"=\", che il servizio non "
                       "accetta.")
        .withTitle("Richiesta non inviata");
    EXPECT_FALSE(ScaricoDati(rend, true));
    EXPECT_TRUE(richieste(path("CONNESSIONE", "DATICOMMITTENTI")).isEmpty());
    rend.accesso = [] {
        g_Email = "ufficio@ente.example";
        g_PasswordServizi = "SEGRETA";
    };

    // A certificate refused (12045), on either request: the transfer error
    // with its advice is all that is shown.
    for (const char* chiave : {"DATICOMMITTENTI", "SERVIZIOPONTE"}) {
        const QString prima = program.setting("CONNESSIONE", chiave);
        kl::IniFile(program.iniPath()).write("CONNESSIONE", chiave, QString(prima).replace("http:", "https:"));
        expectAvvioScarico();
        expectVersioneAggiornata();
        dialogs.expectMessageContaining("Si è verificato un errore in trasmissione, 12045")
            .withTitle("Errore di trasmissione");
        EXPECT_FALSE(ScaricoDati(rend, true)) << chiave;
        kl::IniFile(program.iniPath()).write("CONNESSIONE", chiave, prima);
    }

    dialogs.verify();
    EXPECT_EQ(picture(), prima);
}

// The identity refused: "Autenticazione non riuscita", True, nothing asked.
TEST_F(FinalReportDownloadTest, AFailedIdentityEndsWithTrue) {
    services.rescript(path("CONNESSIONE", "BRINA"), ScriptedReply::text("RISPOSTA: KO"));
    expectAvvioScarico();
    expectVersioneAggiornata();
    dialogs.expectMessage("Autenticazione non riuscita").withTitle("Autenticazione");
    EXPECT_TRUE(ScaricoDati(rend, true));
    dialogs.verify();
    EXPECT_TRUE(richieste(path("CONNESSIONE", "RENDICONTO")).isEmpty());
}

// Directive 13, year 2005: a dossier moved to 2007 downloads nothing and
// ends with True, before the login.
TEST_F(FinalReportDownloadTest, AnApprenticeshipDossierMovedTo2007StopsBeforeTheLogin) {
    g_CodDiret = 13;
    g_AnnGest = "2005";
    services.script(path("CONNESSIONE", "RIBALTAPP"), ScriptedReply::fields({"2009/1234", "2007"}));
    expectAvvioScarico();
    expectVersioneAggiornata();
    dialogs.expectMessageContaining("alcune pratiche riferite all'anno gestione 2005 sono state spostate")
        .withTitle("Controllo variazione anno gestione Apprendistato.");
    dialogs.expectMessageContaining("rientra tra quelle ribaltate sull'anno gestione 2007.")
        .withTitle("Controllo aggiornamento anno gestione Apprendistato");
    EXPECT_TRUE(ScaricoDati(rend, true));
    dialogs.verify();
    EXPECT_EQ(QString::fromLatin1(richieste(path("CONNESSIONE", "RIBALTAPP")).value(0).body), "v_pratica=2009/1234");
    EXPECT_EQ(rend.accessi, 0);
}

// The command line "DEBUG": the test database is asked for each request,
// and the test twins of both services answer.
TEST_F(FinalReportDownloadTest, TheDebugCommandLineChoosesTheTestDatabase) {
    kl::setRawCommandLine("DEBUG");
    const QString rendicontoB = path("scaricoTEST", "RENDICONTOtest").replace("KL5500test", "KL5500B");
    const QString committentiC = path("scaricoTEST", "DATICOMMITTENTItest").replace("KL5500test", "KL5500C");
    QList<FileScaricato> rendiconto = fileRendiconto();
    rendiconto.removeAt(9);
    services.script(rendicontoB, ScriptedReply::text(contenitore(rendiconto)));
    services.script(committentiC, ScriptedReply::text(contenitore({aziende})));
    expectAvvioScarico();
    expectVersioneAggiornata();
    dialogs.expectInputBox("Da quale DB vuoi scaricare i dati?").withTitle("Scelta DB Produzione o test").answer("x");
    dialogs.expectInputBox("Da quale DB vuoi scaricare i dati?").answer("b");
    dialogs.expectInputBox("Da quale DB vuoi scaricare i dati?").answer("C");
    ASSERT_TRUE(ScaricoDati(rend, true)) << contesto.ErroreCaricamento.toStdString();
    dialogs.verify();
    EXPECT_EQ(richieste(rendicontoB).size(), 1);
    EXPECT_EQ(richieste(committentiC).size(), 1);
    EXPECT_TRUE(richieste(path("CONNESSIONE", "RENDICONTO")).isEmpty());
}

// An error of the load's own file steps (the database copy cannot be
// written) reaches the trap: its message, False, the database open and as
// it was, the downloaded files left in the program folder.
TEST_F(FinalReportDownloadTest, AnErrorOfTheLoadsFileStepsIsTrappedAndAnswersFalse) {
    ASSERT_TRUE(QDir(folder.path()).mkdir("kl5500.ren"));
    folder.writeText("kl5500.ren/occupato", "x");
    const QString prima = picture();
    expectAvvioScarico();
    expectVersioneAggiornata();
    dialogs.expectMessageContaining("Errore in 'ScaricoDati': ")
        .withTitle("Viduv KORAL55")
        .withIcon(kl::Icon::Critical);
    EXPECT_FALSE(ScaricoDati(rend, true));
    dialogs.verify();
    ASSERT_TRUE(g_dbKL5500->isOpen());
    EXPECT_EQ(picture(), prima);
    EXPECT_TRUE(esiste("RenCorsi.tx1"));
    EXPECT_FALSE(esiste("tmpFiles.tx1"));

    // In the "DEBUG" run mode "Resume" runs the failed step again: once the
    // way is free, the load goes through.
    g_ModoEsecuzione = "DEBUG";
    expectAvvioScarico();
    expectVersioneAggiornata();
    dialogs.expectMessageContaining("Errore in 'ScaricoDati': ");
    dialogs.expectMessage("Resume").answer(kl::Answer::Ok).andDo([this] {
        QDir(folder.filePath("kl5500.ren")).removeRecursively();
    });
    EXPECT_TRUE(ScaricoDati(rend, true)) << contesto.ErroreCaricamento.toStdString();
    dialogs.verify();
    EXPECT_EQ(number("SELECT Count(*) FROM AziendeCorsi"), 3);
}

// While a download runs, a second one is refused at once and asks nothing.
TEST_F(FinalReportDownloadTest, ASecondDownloadIsRefusedWhileOneRuns) {
    bool seconda = true;
    expectAvvioScarico(kl::Answer::Cancel).andDo([&] {
        seconda = ScaricoDati(rend, true) || ScaricaAllieviEdIscrizioni(rend);
    });
    EXPECT_FALSE(ScaricoDati(rend, true));
    dialogs.verify();
    EXPECT_FALSE(seconda);
}

// The auditor request's refresh with the command line "TEST": straight to
// the test twin, the query alone; a new trainee, a new and a vanished
// enrolment listed, hourly costs kept, the earlier hours kept for the
// comparison, the files not reloaded deleted unread.
TEST_F(FinalReportDownloadTest, TheRefreshListsWhatChangedAndKeepsTheHourlyCosts) {
    kl::setRawCommandLine("test");
    sql("UPDATE Corsi SET RendOre = 600 WHERE IdAttivita = 1001");
    sql("UPDATE AllieviIscrizioni SET CostoOrarioEuro = 12.5, CostoOrario = 24203, OrePresenza = 300 WHERE "
        "CodFiscale = '" +
        kRossi.codFiscale + "'");
    const QString test = path("scaricoTEST", "RENDICONTOtest");
    QList<FileScaricato> rendiconto = fileRendiconto();
    rendiconto.removeAt(9);
    services.script(test, ScriptedReply::text(contenitore(rendiconto)));
    dialogs.expectMessageContaining("Attivazione collegamento con Internet.").withButtons(kl::Buttons::Ok);
    expectVersioneAggiornata();
    ASSERT_TRUE(ScaricaAllieviEdIscrizioni(rend)) << contesto.ErroreCaricamento.toStdString();
    dialogs.verify();
    const auto richiesta = richieste(test);
    ASSERT_EQ(richiesta.size(), 1);
    EXPECT_FALSE(richiesta[0].viaBridge);
    EXPECT_EQ(QString::fromLatin1(richiesta[0].body), kQueryRendiconto);
    EXPECT_EQ(g_ElencoAllieviNuovi, "viduv allievo:  Bianchi - Luigi - " + kBianchi.codFiscale + "\r\n");
    EXPECT_EQ(g_ElencoIscrizioniVariate, "nuova iscrizione:  1002 - " + kBianchi.codFiscale +
                                             "\r\niscrizione non piu' presente: 1001 - " + kRosa.codFiscale + "\r\n");
    // 91 = (100 - 1) - (10 - 2): the module's hours less reduction, absence net of credit.
    EXPECT_EQ(rows("SELECT CodFiscale, CostoOrario, CostoOrarioEuro, OrePresenza FROM AllieviIscrizioni ORDER BY "
                   "CodFiscale"),
              (QStringList{kBianchi.codFiscale + "|0|0|<null>", kRossi.codFiscale + "|24203|12,5|91"}));
    ASSERT_TRUE(CaricaStringaIscriOre(contesto)) << contesto.ErroreCaricamento.toStdString();
    EXPECT_EQ(contesto.ElencoOrePresenzaVariate,
              "ore presenza variate: 1001 - " + kRossi.codFiscale + " variazione ore presenza 91 / 300\r\n");
    for (const char* f : {"RenAnag", "RenIscri", "OrePresenzaModuli", "RenIscriAZ"})
        EXPECT_TRUE(esiste(QString("CARICATI/") + f + ".car")) << f;
    for (const char* f : {"RenCorsi.tx1", "CorsiCodPercorso.txt", "Caratteristiche.txt", "Verbali.txt", "tmpFiles.tx1"})
        EXPECT_FALSE(esiste(f)) << f;
    EXPECT_FALSE(esiste("CARICATI/RenCorsi.car"));
}

// The refresh refused, or its load failing: False, the database as it was,
// the two required files in BAD after a failed load.
TEST_F(FinalReportDownloadTest, ARefusedOrFailedRefreshChangesNothing) {
    const QString prima = picture();
    services.rescript(path("CONNESSIONE", "RENDICONTO"), ScriptedReply::text("Errore: dossier bloccato"));
    dialogs.expectMessageContaining("Attivazione collegamento con Internet.");
    expectVersioneAggiornata();
    expectRifiuto(path("CONNESSIONE", "RENDICONTO"), "Errore: dossier bloccato");
    EXPECT_FALSE(ScaricaAllieviEdIscrizioni(rend));
    EXPECT_FALSE(esiste("tmpFiles.tx1"));

    QList<FileScaricato> rendiconto = fileRendiconto();
    rendiconto.removeAt(3);  // no RenIscriAZ.tx1: the companies step fails
    services.rescript(path("CONNESSIONE", "RENDICONTO"), ScriptedReply::text(contenitore(rendiconto)));
    dialogs.expectMessageContaining("Attivazione collegamento con Internet.");
    expectVersioneAggiornata();
    dialogs.expectMessageContaining("riportando questo messaggio: CaricaIscriAZ - 53 - ");
    EXPECT_FALSE(ScaricaAllieviEdIscrizioni(rend));
    dialogs.verify();
    EXPECT_EQ(picture(), prima);
    EXPECT_TRUE(esiste("BAD/RenAnag.bad"));
    EXPECT_TRUE(esiste("BAD/RenIscri.bad"));
    EXPECT_TRUE(esiste("OrePresenzaModuli.tx1"));
}

}  // namespace
