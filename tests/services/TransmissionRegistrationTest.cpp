// The central registration of an uploaded file: the query in key order,
// and how each reply is judged.

#include "ServiceCallFixture.h"

#include "core/Globals.h"
#include "core/ProgramVersion.h"
#include "platform/ui/RunMode.h"
#include "services/ServiceGlobals.h"
#include "services/TransmissionRegistration.h"
#include "platform/ui/RunMode.h"

#include <QDir>
#include <QUrl>

namespace {

using kl::test::ScriptedReply;

class TransmissionRegistrationTest : public ServiceCallFixture {
protected:
    TransmissionRegistrationTest() {
        costruisci();
        impostaVersioneProgramma({2, 0, 15});
        services.script(QUrl(program.setting("CONNESSIONE", "BRINA")).path(),
                        ScriptedReply::text("RISPOSTA: OK;12345678901"));
        g_Email = "uffici@ente.it";
        g_FileDPS = "KL5500_DPS_2-0-15_2009-C_2009-1234.A417";
    }
    ~TransmissionRegistrationTest() override {
        resetVersioneProgramma();
        g_Email.clear();
        g_FileDPS.clear();
    }

    void rispondi(const ScriptedReply& r) { services.rescript(percorso("REGISTRATRASMISSIONE"), r); }
    kl::test::ReceivedRequest registrazione() const { return services.requests().last(); }
};

TEST_F(TransmissionRegistrationTest, TheQueryInKeyOrderWithAndWithoutPeriodAndStage) {
    rispondi(ScriptedReply::text("Scrittura effettuata"));
    EXPECT_TRUE(RegistraTrasmissione(finestra, "DPS", 99, "2010"));
    kl::test::ReceivedRequest r = registrazione();
    EXPECT_TRUE(r.viaBridge);
    EXPECT_EQ(r.servicePath.toStdString(), percorso("REGISTRATRASMISSIONE").toStdString());
    EXPECT_EQ(r.query,
              "v_SiglaApplicativo=KL5500&v_gruppo=A&v_codice=417&v_TipoTX=DPS&v_Versione=2015&"
              "v_NomeFileTX=KL5500_DPS_2-0-15_2009-C_2009-1234.A417&v_pratica=2009/1234&v_periodo=99&"
              "v_anno_solare=2010&v_IndirizzoMail=uffici@ente.it&brina_id=12345678901");
    EXPECT_EQ(g_ParametriServizio, QString::fromLatin1(r.body));

    g_FileDPS = "KL5500_R1_60.A417";
    EXPECT_TRUE(RegistraTrasmissioneR1(finestra, "R1_60", "60"));
    EXPECT_EQ(registrazione().query,
              "v_SiglaApplicativo=KL5500&v_gruppo=A&v_codice=417&v_TipoTX=R1_60&v_Versione=2015&"
              "v_NomeFileTX=KL5500_R1_60.A417&v_stato_avanzamento=60&v_pratica=2009/1234&"
              "v_IndirizzoMail=uffici@ente.it&brina_id=12345678901");
    EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(TransmissionRegistrationTest, RepliesAndTheLog) {
    struct Case {
        const char* nome;
        ScriptedReply risposta;
        bool esito;
        QString messaggio;  // the start of the one message shown; empty: none
        QString log;        // the log after the call
    };
    const QString rifiuto = "Operazione non riuscita (servizio: " + servizio("REGISTRATRASMISSIONE") +
                            "). Il server ha restituito il seguente messaggio di errore: \r\n\r\n";
    const Case cases[] = {
        {"written", ScriptedReply::text("OK - Scrittura effettuata"), true, "", "OK - Scrittura effettuata\r\n"},
        {"accepted, not written", ScriptedReply::text("Nessuna scrittura"), false, "", "Nessuna scrittura\r\n"},
        {"refusal", ScriptedReply::text("errore: pratica chiusa"), false, rifiuto + "errore: pratica chiusa",
         "Nessuna scrittura\r\n"},
        {"link error", ScriptedReply::text("ERRORE nel collegamento. Scrittura effettuata"), false,
         rifiuto + "ERRORE nel collegamento.", "Nessuna scrittura\r\n"},
        {"link error in another case is no error", ScriptedReply::text("errore NEL collegamento; Scrittura effettuata"),
         true, "", "errore NEL collegamento; Scrittura effettuata\r\n"},
        {"server page", ScriptedReply::serverErrorPage(), false, "Si è verificato un errore sul server ",
         "errore NEL collegamento; Scrittura effettuata\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nome);
        rispondi(c.risposta);
        if (!c.messaggio.isEmpty()) dialogs.expectMessageContaining(c.messaggio).withIcon(kl::Icon::Critical);
        EXPECT_EQ(RegistraTrasmissione(finestra, "DPS", 1, "2009"), c.esito);
        dialogs.verify();
        EXPECT_EQ(programFile("LogRegistrazioneTX.txt"), c.log);
    }
    // The final report's registration writes no log.
    rispondi(ScriptedReply::text("Scrittura effettuata R1"));
    EXPECT_TRUE(RegistraTrasmissioneR1(finestra, "R1_40", "40"));
    EXPECT_EQ(programFile("LogRegistrazioneTX.txt"), "errore NEL collegamento; Scrittura effettuata\r\n");
}

TEST_F(TransmissionRegistrationTest, NothingIsPostedWithoutIdentityOrWithAnAddressThatWouldChangeTheQuery) {
    rispondi(ScriptedReply::text("Scrittura effettuata"));
    g_Email = "uffici&co@ente.it";
    dialogs
        .expectMessageContaining(
            "il valore del campo \"v_IndirizzoMail\" (uffici&co@ente.it) contiene il "
            "carattere \"&\" o \"=\"")
        .withTitle("Richiesta non inviata");
    EXPECT_FALSE(RegistraTrasmissione(finestra, "DPS", 1, "2009"));
    dialogs.verify();

    g_Email = "uffici@ente.it";
    services.rescript(QUrl(program.setting("CONNESSIONE", "BRINA")).path(), ScriptedReply::text("RISPOSTA: KO"));
    dialogs.expectMessage("Autenticazione non riuscita").withTitle("Autenticazione");
    EXPECT_FALSE(RegistraTrasmissioneR1(finestra, "R1_40", "40"));
    for (const auto& r : services.requests())
        EXPECT_NE(r.servicePath.toStdString(), percorso("REGISTRATRASMISSIONE").toStdString());
    EXPECT_FALSE(programFileExists("LogRegistrazioneTX.txt"));
}

TEST_F(TransmissionRegistrationTest, AnUnexpectedErrorIsShownAndGivesFalse) {
    rispondi(ScriptedReply::text("Scrittura effettuata"));
    QDir(program.folder()).mkdir("LogRegistrazioneTX.txt");  // the log cannot be written
    dialogs.expectMessageContaining("Errore in 'LeggiRecordCentrale': ")
        .withTitle("Viduv KORAL55")
        .withIcon(kl::Icon::Critical);
    EXPECT_FALSE(RegistraTrasmissione(finestra, "DPS", 1, "2009"));
    dialogs.verify();

    // In the "DEBUG" run mode the registration is offered again.
    g_ModoEsecuzione = "DEBUG";
    dialogs.expectMessageContaining("Errore in 'LeggiRecordCentrale': ");
    dialogs.expectMessage("Resume").answer(kl::Answer::Ok);
    dialogs.expectMessageContaining("Errore in 'LeggiRecordCentrale': ").andDo([this] {
        QDir(program.folder()).rmdir("LogRegistrazioneTX.txt");
    });
    dialogs.expectMessage("Resume").answer(kl::Answer::Ok);
    EXPECT_TRUE(RegistraTrasmissione(finestra, "DPS", 1, "2009"));
    EXPECT_EQ(programFile("LogRegistrazioneTX.txt"), "Scrittura effettuata\r\n");
}

}  // namespace
