// The central checks before a transmission or a definitive print: the
// version, the apprenticeship management year, the transmitted period and
// the end-of-course notices, each with the differences of its callers.

#include "ServiceCallFixture.h"

#include "core/Globals.h"
#include "core/ProgramFolder.h"
#include "core/ProgramVersion.h"
#include "platform/base/TextFile.h"
#include "platform/ui/RunMode.h"
#include "services/ApprenticeshipYearCheck.h"
#include "services/EndOfCourseCheck.h"
#include "services/ServiceGlobals.h"
#include "services/TransmittedChecks.h"
#include "services/VersionCheck.h"

namespace {

using kl::test::ContainerFile;
using kl::test::ScriptedReply;
using namespace kl::test::fixture;

class TransmissionChecksTest : public ServiceCallFixture {
protected:
    TransmissionChecksTest() { impostaVersioneProgramma({6, 5, 2}); }
    ~TransmissionChecksTest() override {
        resetVersioneProgramma();
        kl::setRawCommandLine(QString());
    }
};

TEST_F(TransmissionChecksTest, VersionBeforeATransmissionReadsTheStateLetterFirst) {
    costruisci();
    const QString versione = "La presente versione dell'applicativo ( 6.5.2 ) ";
    struct Case {
        QByteArray risposta;
        bool esito;
        QStringList messaggi;  // exact texts, in order
        QList<kl::Icon> icone;
        QString titolo;  // of the last message
    };
    const Case cases[] = {
        {"6.5.2#6.5.2#N#", true, {}, {}, ""},
        {"6.5.0#6.5.3#N#",
         true,
         {versione + "non è la più recente.\r\nSi consiglia di scaricare da Internet la nuova versione: 6.5.3\r\nLa "
                     "trasmissione avverrà comunque."},
         {kl::Icon::Information},
         "Controllo Versione"},
        {"6.5.3#6.5.3#N#",
         false,
         {versione + "non è autorizzata a trasmettere.\r\nScaricare da Internet la nuova versione: 6.5.3"},
         {kl::Icon::Critical},
         "Controllo Versione"},
        // Compared as texts: 6.5.10 sorts before 6.5.2.
        {"6.5.10#6.5.10#N#", true, {}, {}, ""},
        {"6.5.2#6.5.2#S#",
         false,
         {"Il presente applicativo ( 6.5.2 ) non è più gestito dalla Regione.\r\nImpossibile effettuare la "
          "trasmissione, per ulteriori informazioni contattare il servizio di assistenza VMT."},
         {kl::Icon::Exclamation},
         "Controllo Versione"},
        {"6.5.0#6.5.0#A#Trasmissioni sospese fino al 10/01#",
         false,
         {"Trasmissioni sospese fino al 10/01"},
         {kl::Icon::Critical},
         "Trasmissione"},
        {"6.5.3#6.5.3#M#Nuove regole dal 10/01#",
         false,
         {"Nuove regole dal 10/01", versione + "non è autorizzata a trasmettere.\r\nScaricare da Internet la nuova "
                                               "versione: 6.5.3"},
         {kl::Icon::Information, kl::Icon::Critical},
         "Controllo Versione"},
        // Without its closing "#" the letter is read as empty.
        {"6.5.2#6.5.2#S", true, {}, {}, ""},
        {"",
         false,
         {"Errore in risposta del server. La risposta non contiene alcuna informazione. Impossibile effettuare la "
          "trasmissione. Contattare il servizio di assistenza V.M.T. riportando questo messaggio."},
         {kl::Icon::Critical},
         "KL5500 - Controllo Versione"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.risposta.toStdString());
        services.rescript(percorso("VERSIONE"), ScriptedReply::text(c.risposta));
        for (int i = 0; i < c.messaggi.size(); ++i) dialogs.expectMessage(c.messaggi[i]).withIcon(c.icone[i]);
        EXPECT_EQ(ControllaVersioneApplicativo(finestra, ScopoVersione::Trasmissione), c.esito);
        dialogs.verify();
        if (!c.messaggi.isEmpty()) {
            EXPECT_EQ(dialogs.shown().back().title, c.titolo);
        }
    }
}

// A failed call before a transmission: a transfer that brought no text is
// the empty reply (after the transfer-error message), never the connection
// box; a reply with text that is not accepted gets the standard report. A
// server's page is refused even without "ERRORE:": its text is no answer.
TEST_F(TransmissionChecksTest, VersionBeforeATransmissionReportsAFailedCall) {
    costruisci();
    struct Case {
        const char* nome;
        ScriptedReply risposta;
        QString messaggio;  // the start of the one report
        QString titolo;
    };
    const Case cases[] = {
        {"refusal", ScriptedReply::refusal("applicativo sconosciuto"),
         "Operazione non riuscita (servizio: " + servizio("VERSIONE") +
             "). Il server ha restituito il seguente messaggio di errore: \r\n\r\nERRORE: applicativo sconosciuto",
         "Errore restituito dal Server"},
        {"server page without ERRORE:", ScriptedReply::text("<html><body>6.5.0#6.5.0#N#</body></html>"),
         "Si è verificato un errore sul server", "ERRORE"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nome);
        services.rescript(percorso("VERSIONE"), c.risposta);
        dialogs.expectMessageContaining(c.messaggio).withTitle(c.titolo).withIcon(kl::Icon::Critical);
        EXPECT_FALSE(ControllaVersioneApplicativo(finestra, ScopoVersione::Trasmissione));
        dialogs.verify();
    }

    // Versions compared as texts: 2.1.10 sorts before a lowest of 2.1.9.
    impostaVersioneProgramma({2, 1, 10});
    services.rescript(percorso("VERSIONE"), ScriptedReply::fields({"2.1.9", "2.1.9", "N"}));
    dialogs.expectMessageContaining("La presente versione dell'applicativo ( 2.1.10 ) non è autorizzata a trasmettere.")
        .withIcon(kl::Icon::Critical);
    EXPECT_FALSE(ControllaVersioneApplicativo(finestra, ScopoVersione::Trasmissione));
    dialogs.verify();

    // A host not found: the proxy advice, then the empty reply.
    const QString vuota =
        "Errore in risposta del server. La risposta non contiene alcuna informazione. Impossibile effettuare la "
        "trasmissione. Contattare il servizio di assistenza V.M.T. riportando questo messaggio.";
    imposta("CONNESSIONE", "VERSIONE", "http://servizi.invalid/versione.jsp");
    dialogs.expectMessageContaining("Si è verificato un errore in trasmissione, 12007")
        .withTitle("Errore di trasmissione")
        .withIcon(kl::Icon::Critical);
    dialogs.expectMessage(vuota).withTitle("KL5500 - Controllo Versione").withIcon(kl::Icon::Critical);
    EXPECT_FALSE(ControllaVersioneApplicativo(finestra, ScopoVersione::Trasmissione));
    dialogs.verify();
    const auto& mostrati = dialogs.shown();
    ASSERT_GE(mostrati.size(), 2u);
    EXPECT_TRUE(mostrati[mostrati.size() - 2].text.endsWith(
        "\r\nProvare a cambiare le impostazioni del server Proxy da PROPRIETA' di INTERNET EXPLORER"));
}

TEST_F(TransmissionChecksTest, ApprenticeshipYearIsFieldTwoOrZero) {
    costruisci();
    struct Case {
        const char* nome;
        ScriptedReply risposta;
        QString anno;
        QString messaggio;  // the start of the one message shown; empty: none
    };
    const Case cases[] = {
        {"moved", ScriptedReply::fields({"2009/1234", "2007"}), "2007", ""},
        {"not moved", ScriptedReply::fields({"2009/1234", "2005"}), "2005", ""},
        {"blanks kept", ScriptedReply::text("x# 2007 #"), " 2007 ", ""},
        {"one field", ScriptedReply::text("2007#"), "2007", ""},
        {"refusal in any case", ScriptedReply::text("Errore: pratica sconosciuta#2007#"), "0",
         "Operazione non riuscita"},
        {"server page", ScriptedReply::text("<h1>x</h1>#2007#"), "0", "Si è verificato un errore sul server"},
        {"dropped", ScriptedReply::dropped("2009/1234#2007#2009/1234#2007#"), "0",
         "Si è verificato un errore in trasmissione, 12030"},  // then the empty reply's message
        {"empty", ScriptedReply::text(""), "0",
         "Errore in risposta del server. La risposta non contiene alcuna informazione. Non è possibile stabilire "
         "se la pratica debba essere aggiornata."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nome);
        services.rescript(percorso("RIBALTAPP"), c.risposta);
        if (!c.messaggio.isEmpty()) dialogs.expectMessageContaining(c.messaggio).withIcon(kl::Icon::Critical);
        if (QByteArray(c.nome) == "dropped") dialogs.expectMessageContaining("Errore in risposta del server.");
        EXPECT_EQ(VerificaAnnoGestioneApprendistato(finestra), c.anno);
        dialogs.verify();
    }
    EXPECT_EQ(services.requests().last().body, "v_pratica=2009/1234");
    EXPECT_FALSE(services.requests().last().viaBridge);
    EXPECT_EQ(dialogs.shown().back().title, "KL5500 - Verifica Anno Gestione Apprendistato");

    // Asked only for directive 13 of management year 2005.
    for (const auto& [direttiva, anno, dovuta] :
         {std::tuple{13, "2005", true}, {13, "2006", false}, {60, "2005", false}, {13, "2005 ", true}}) {
        g_CodDiret = quint8(direttiva);
        g_AnnGest = anno;
        EXPECT_EQ(VerificaAnnoApprendistatoDovuta(), dovuta) << direttiva << anno;
    }
}

TEST_F(TransmissionChecksTest, TheTransmittedPeriodTellsAFailedCallFromTheAnswer) {
    costruisci();
    const QString vuota =
        "Non è stato possibile verificare se i dati della dichiarazione di spesa del periodo sono presenti "
        "sull'archivio centrale.";
    const OpzioniPeriodoTrasmesso stampa = kPeriodoStampaCertificazione;
    struct Case {
        const char* nome;
        ScriptedReply risposta;
        EsitoPeriodo esito;
        QStringList messaggi;  // the start of each message shown, in order
    };
    const Case cases[] = {
        {"not transmitted", ScriptedReply::text("PERIODO NON TRASMESSO"), EsitoPeriodo::NonTrasmesso, {}},
        {"transmitted", ScriptedReply::text("PERIODO GIA TRASMESSO"), EsitoPeriodo::GiaTrasmesso, {}},
        {"lower case", ScriptedReply::text("periodo non trasmesso"), EsitoPeriodo::NessunoDeiDue, {}},
        {"refusal",
         ScriptedReply::text("ERRORE: PERIODO NON TRASMESSO"),
         EsitoPeriodo::NonVerificato,
         {"Operazione non riuscita"}},
        {"dropped",
         ScriptedReply::dropped("PERIODO GIA TRASMESSO PERIODO GIA TRASMESSO"),
         EsitoPeriodo::NonVerificato,
         {"Si è verificato un errore in trasmissione, 12030", vuota}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nome);
        services.rescript(percorso("DPS_INVIATE"), c.risposta);
        for (const QString& m : c.messaggi) dialogs.expectMessageContaining(m).withIcon(kl::Icon::Critical);
        EXPECT_EQ(VerificaPeriodoNonTrasmesso(finestra, stampa), c.esito);
        dialogs.verify();
    }

    // The command line "DEBUG" as typed offers the test databases; "debug" does not.
    imposta("scaricoTEST", "DPS_INVIATEtest", services.url("/KL5500test/dps.jsp"));
    services.script("/KL5500B/dps.jsp", ScriptedReply::text("PERIODO NON TRASMESSO"));
    services.rescript(percorso("DPS_INVIATE"), ScriptedReply::text("PERIODO GIA TRASMESSO"));
    kl::setRawCommandLine("DEBUG");
    dialogs.expectInputBox("Da quale DB vuoi scaricare i dati?").withTitle("Scelta DB Produzione o test").answer("b");
    g_QuadrimestreNum = 99;
    EXPECT_EQ(VerificaPeriodoNonTrasmesso(finestra, stampa), EsitoPeriodo::NonTrasmesso);
    EXPECT_EQ(services.requests().last().query, "v_pratica=2009/1234&v_annosolare=2009&v_periodo=99");
    kl::setRawCommandLine("debug");
    EXPECT_EQ(VerificaPeriodoNonTrasmesso(finestra, stampa), EsitoPeriodo::GiaTrasmesso);
    kl::setRawCommandLine("DEBUG");
    EXPECT_EQ(VerificaPeriodoNonTrasmesso(finestra), EsitoPeriodo::GiaTrasmesso);  // the menu's: no choice
}

TEST_F(TransmissionChecksTest, EndOfCourseBeforeTheClosingCertification) {
    addActivity(1004, "C").set("DenCorso", "Azione di Sistema");
    addActivity(1005, "C").set("CodiceAzione", 21);
    costruisci();
    const OpzioniFineCorso certificazione = OpzioniFineCorsoCertificazione();
    const auto rispondi = [this](const QList<QByteArray>& righe) {
        services.rescript(percorso("NO_FINE_CORSO"),
                          ScriptedReply::container({ContainerFile{"SenzaFineCorso.txt", righe}}));
    };
    const QString anomalia = "Si è verificata una anomalia in fase di verifica delle comunicazioni di fine corso.";

    // Exempt activities only: the check passes, with no developer aid in DEBUG.
    g_ModoEsecuzione = "DEBUG";
    rispondi({"#1004#", "#1005#"});
    EXPECT_TRUE(ControllaFineCorso(finestra, g_NumPratica, certificazione));
    EXPECT_TRUE(dialogs.shown().empty());
    g_ModoEsecuzione.clear();

    // An absent activity: its list message, in this caller's words.
    rispondi({"#1001#", "#1004#"});
    const QString elenco =
        "IdAttivita, Progressivo,  Anno Inizio, Accorpamento, Anno Gestione, Denominazione\r\n"
        "1001 - 1 - 2009 - 0 - 2009 - " +
        kDenCorso + "\r\n";
    dialogs
        .expectMessage(
            "E' stata effettuata la verifica dell'avvenuta comunicazione di 'fine corso'.\r\nPer le "
            "seguenti attività non risulta essere pervenuta tale comunicazione.\r\n(Nella cartella " +
            program.folder() + "\r\nè stato creato il file 'Attivita_senza_FC.txt').\r\nl'elenco è il seguente:\r\n" +
            elenco)
        .withTitle("Controllo Fine corso")
        .withIcon(kl::Icon::Information);
    EXPECT_FALSE(ControllaFineCorso(finestra, g_NumPratica, certificazione));
    dialogs.verify();

    // An activity unknown to the dossier blocks here, while the menu passes it over.
    rispondi({"#9999#"});
    dialogs.expectMessageContaining(anomalia).withTitle("Controllo Fine Corso");
    dialogs.expectMessageContaining(anomalia).withTitle("Controllo Fine corso");
    EXPECT_FALSE(ControllaFineCorso(finestra, g_NumPratica, certificazione));
    dialogs.verify();
    EXPECT_TRUE(ControllaFineCorso(finestra, g_NumPratica));

    // A stale list never answers for a reply that does not name it.
    kl::textfile::writeAll(kl::inProgramFolder("SenzaFineCorso.txt"), "");
    services.rescript(percorso("NO_FINE_CORSO"), ScriptedReply::container({ContainerFile{"Altro.txt", {"#1#"}}}));
    dialogs.expectMessageContaining(anomalia);
    dialogs.expectMessageContaining(anomalia);
    EXPECT_FALSE(ControllaFineCorso(finestra, g_NumPratica, certificazione));
}

}  // namespace
