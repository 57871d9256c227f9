// The auditor request and its read-back as the region's services receive
// them, and the administrative seat the request carries.

#include "AuditorServiceFixture.h"

#include "rendiconto/auditor/AuditorRequestServices.h"

#include "core/Globals.h"
#include "platform/ui/RunMode.h"

namespace {

using kl::test::ScriptedReply;

const QString kErroreInvio =
    "Si è verificato un errore in fase di invio dei dati.\r\nE' possibile ritentare l'operazione.\r\nSe il problema "
    "persiste contattare l'assistenza riportando questo messaggio.";

class AuditorRequestServicesTest : public AuditorServiceFixture {
protected:
    AuditorRequestServicesTest() {
        services.script(QUrl(program.setting("CONNESSIONE", "BRINA")).path(),
                        ScriptedReply::text("RISPOSTA: OK;12345678901"));
        rev.data = "04/03/2010";
    }
    QString pagina() const { return percorso("RICHIESTAREVISORE"); }
    QString lettura() const { return percorso("ESTRAIDATAREVISORE"); }
    // The requests that reached a service other than the identity's.
    QList<kl::test::ReceivedRequest> richieste() const {
        QList<kl::test::ReceivedRequest> r;
        for (const auto& req : services.requests())
            if (!req.path.contains("brina")) r << req;
        return r;
    }
};

// A long administrative office with apostrophes and no e-mail: the twentieth
// value takes the rest of the text without its blanks, the double blank
// after the missing e-mail makes no value, the filter drops parentheses.
TEST_F(AuditorRequestServicesTest, TheRequestCarriesTheDateTheTwentySeatWordsAndTheIdentity) {
    sql("UPDATE Rendiconti SET RiferAmmRend = 'Giovanni D''Angelo per l''ufficio amministrativo della sede di "
        "Asti', EmailAmmRend = Null");
    EXPECT_EQ(TestoSedeAmministrativa(),
              "rif: Giovanni DAngelo per lufficio amministrativo della sede di Asti e-mail: /  tel: 4440321 "
              "indirizzo: Corso Alfieri 3 14100 ASTI (AT)");
    services.script(pagina(), ScriptedReply::text("OK"));
    EXPECT_TRUE(InviaRichiestaRevisore(rev));
    const QList<kl::test::ReceivedRequest> r = richieste();
    ASSERT_EQ(r.size(), 1);
    EXPECT_FALSE(r[0].viaBridge);
    EXPECT_EQ(r[0].path.toStdString(), pagina().toStdString());
    EXPECT_EQ(r[0].body.toStdString(),
              "?gruppo=A&codice=417&v_anno=2009&v_pratica=2009/1234&data=04-mar-2010"
              "&v_sedeamm1=rif:&v_sedeamm2=Giovanni&v_sedeamm3=DAngelo&v_sedeamm4=per&v_sedeamm5=lufficio"
              "&v_sedeamm6=amministrativo&v_sedeamm7=della&v_sedeamm8=sede&v_sedeamm9=di&v_sedeamm10=Asti"
              "&v_sedeamm11=e-mail:&v_sedeamm12=/&v_sedeamm13=tel:&v_sedeamm14=4440321&v_sedeamm15=indirizzo:"
              "&v_sedeamm16=Corso&v_sedeamm17=Alfieri&v_sedeamm18=3&v_sedeamm19=14100ASTIAT&v_sedeamm20="
              "&brina_id=12345678901");
    EXPECT_EQ(r[0].header("Content-Type"), "application/x-www-form-urlencoded");
}

TEST_F(AuditorRequestServicesTest, TheSeatWords) {
    struct Caso {
        QString testo;
        QStringList parole;  // the first ones; the rest empty
    };
    const Caso casi[] = {
        {"", {}},
        {"  rif:   Maria  ", {"rif:", "Maria"}},
        {"a&b c=d e?f g_h né", {"ab", "cd", "ef", "gh", "ne"}},
        {"1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 21 22",
         {"1",  "2",  "3",  "4",  "5",  "6",  "7",  "8",  "9",  "10",
          "11", "12", "13", "14", "15", "16", "17", "18", "19", "202122"}},
    };
    for (const Caso& c : casi) {
        const std::array<QString, 20> parole = ParoleSedeAmministrativa(c.testo);
        for (int i = 0; i < 20; ++i) EXPECT_EQ(parole[i], c.parole.value(i)) << c.testo.toStdString() << " " << i;
    }
}

// The seat's own columns when AmmCoincide is true, the office's when it is
// false or Null.
TEST_F(AuditorRequestServicesTest, TheSeatOrTheAdministrativeOffice) {
    const QString ufficio =
        "rif: Giovanni Neri e-mail: amministrazione@sangiorgio.example tel: 4440321 indirizzo: Corso Alfieri 3 14100 "
        "ASTI (AT)";
    EXPECT_EQ(TestoSedeAmministrativa(), ufficio);
    sql("UPDATE Rendiconti SET AmmCoincide = Null");
    EXPECT_EQ(TestoSedeAmministrativa(), ufficio);
    sql("UPDATE Rendiconti SET AmmCoincide = True");
    EXPECT_EQ(TestoSedeAmministrativa(),
              "rif: Maria Rossi e-mail: segreteria@sangiorgio.example tel: 5550123 indirizzo: Via Po 12 10123 TORINO "
              "(TO)");
}

TEST_F(AuditorRequestServicesTest, WhatStopsTheRequestBeforeItIsPosted) {
    services.script(pagina(), ScriptedReply::text("OK"));
    // A municipality code unknown to Comuni.
    sql("UPDATE Rendiconti SET CodComAmmRend = 'Z999'");
    EXPECT_EQ(errorNumberOf([&] { InviaRichiestaRevisore(rev); }), 3021);
    // No final-report row: a message the caller can show as it is.
    sql("DELETE FROM Rendiconti");
    try {
        InviaRichiestaRevisore(rev);
        ADD_FAILURE() << "no error";
    } catch (const kl::AppError& e) {
        EXPECT_EQ(e.description(), "Per la pratica 2009/1234 non sono presenti i dati del rendiconto.");
    }
    EXPECT_TRUE(services.requests().isEmpty());
}

TEST_F(AuditorRequestServicesTest, ARefusedIdentityValueOrReplyIsNotARequest) {
    services.script(pagina(), ScriptedReply::refusal("data non valida"));
    dialogs.expectMessage(kErroreInvio).withTitle("Richiesta non effettuabile").withIcon(kl::Icon::Critical);
    EXPECT_FALSE(InviaRichiestaRevisore(rev));
    dialogs.verify();
    EXPECT_EQ(richieste().size(), 1);

    services.rescript(pagina(), ScriptedReply::text("OK"));
    g_GrupOpe = "A&v_anno=2011";
    dialogs.expectMessageContaining("il valore del campo \"gruppo\" (A&v_anno=2011)")
        .withTitle("Richiesta non inviata");
    EXPECT_FALSE(InviaRichiestaRevisore(rev));
    dialogs.verify();
    EXPECT_EQ(richieste().size(), 1);

    g_GrupOpe = "A";
    services.rescript(QUrl(program.setting("CONNESSIONE", "BRINA")).path(), ScriptedReply::text("RISPOSTA: KO"));
    dialogs.expectMessage("Autenticazione non riuscita").withTitle("Autenticazione").withIcon(kl::Icon::Critical);
    EXPECT_FALSE(InviaRichiestaRevisore(rev));
    dialogs.verify();
    EXPECT_EQ(richieste().size(), 1);
}

TEST_F(AuditorRequestServicesTest, InDebugTheRequestGoesToTheChosenTestDatabaseOrWarnsOfProduction) {
    imposta("scaricoTEST", "RICHIESTAREVISOREtest",
            services.url("/dud/procedure-sw/KL5500test/serKL5500_InviaDataRichiestaRevisore.jsp"));
    const QString test = percorsoTest("RICHIESTAREVISORE", "A");
    services.script(test, ScriptedReply::text("OK"));
    services.script(pagina(), ScriptedReply::text("OK"));
    kl::setRawCommandLine("DEBUG");
    g_ModoEsecuzione = "DEBUG";
    dialogs.expectInputBox("Da quale DB vuoi scaricare i dati?").answer("a");
    EXPECT_TRUE(InviaRichiestaRevisore(rev));
    dialogs.expectInputBox("Da quale DB vuoi scaricare i dati?").answer("P");
    dialogs
        .expectMessage(
            "ATTENZIONE!!!!!!!!! stai per trasmettere la data di richiesta, dovrai cancallare DATA e "
            "SEDE_AMM su DB_CONVENZIONE !!.\r\nper la pratica 2009/1234")
        .withTitle("Messaggio di DEBUG")
        .withIcon(kl::Icon::Critical);
    EXPECT_TRUE(InviaRichiestaRevisore(rev));
    dialogs.verify();
    const QList<kl::test::ReceivedRequest> r = richieste();
    ASSERT_EQ(r.size(), 2);
    EXPECT_TRUE(r[0].viaBridge);
    EXPECT_EQ(r[0].servicePath.toStdString(), test.toStdString());
    EXPECT_TRUE(r[0].body.startsWith(services.url(test).toLatin1() + "?gruppo=A&codice=417&v_anno=2009&"));
    EXPECT_TRUE(r[0].body.endsWith("&brina_id=12345678901"));
    EXPECT_FALSE(r[1].viaBridge);
    EXPECT_TRUE(r[1].body.startsWith("?gruppo=A&"));
}

TEST_F(AuditorRequestServicesTest, TheReadBackTakesTheCentralDate) {
    struct Caso {
        const char* nome;
        ScriptedReply risposta;
        QString messaggio;
        bool esito;
        QString data;
    };
    const Caso casi[] = {
        {"the same date", ScriptedReply::record({"2009/1234", "04/03/2010", "04/03/2010", "A1", "10"}), "", true,
         "04/03/2010"},
        {"another date", ScriptedReply::record({"2009/1234", "05/03/2010", "05/03/2010", "A1", "10"}),
         "La data presente sul database centrale \r\n05/03/2010\r\nè diversa da quella inviata\r\n04/03/2010\r\nLa "
         "data locale verrà sostituita.",
         true, "05/03/2010"},
        {"the same date written otherwise", ScriptedReply::record({"2009/1234", "4/3/2010", "", "A1", "10"}),
         "La data presente sul database centrale \r\n4/3/2010\r\nè diversa da quella inviata\r\n04/03/2010\r\nLa data "
         "locale verrà sostituita.",
         true, "4/3/2010"},
        {"no date", ScriptedReply::record({"2009/1234", "", "04/03/2010", "A1", "10"}), "", false, "04/03/2010"},
        {"no record", ScriptedReply::text("OK"), "", false, "04/03/2010"},
        {"refused", ScriptedReply::refusal("pratica"), kErroreScarico, false, "04/03/2010"},
        {"a server page", ScriptedReply::serverErrorPage(), kErroreScarico, false, "04/03/2010"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        services.rescript(lettura(), c.risposta);
        rev.data = "04/03/2010";
        if (!c.messaggio.isEmpty()) dialogs.expectMessage(c.messaggio);
        EXPECT_EQ(EstraiDataRichiestaRevisore(rev), c.esito);
        dialogs.verify();
        EXPECT_EQ(rev.data, c.data);
    }
    const QList<kl::test::ReceivedRequest> r = richieste();
    ASSERT_FALSE(r.isEmpty());
    EXPECT_FALSE(r[0].viaBridge);
    EXPECT_EQ(r[0].body, "?gruppo=A&codice=417&annoGestione=2009&v_pratica1=2009/1234");

    // More than 51 fields reach the caller.
    services.rescript(lettura(), ScriptedReply::text(QByteArray("#a#,").repeated(52) + "#b#"));
    EXPECT_EQ(errorNumberOf([&] { EstraiDataRichiestaRevisore(rev); }), 9);
}

TEST_F(AuditorRequestServicesTest, InDebugTheReadBackIsEditedAndGoesToTheChosenTestDatabase) {
    imposta("scaricoTEST", "DATASISTEMAtest", services.url("/dud/procedure-sw/KL5500test/serKL5500_DataSistema.jsp"));
    services.script(percorsoTest("DATASISTEMA", "C"),
                    ScriptedReply::record({"2009/1234", "04/03/2010", "04/03/2010", "A1", "10"}));
    kl::setRawCommandLine("DEBUG");
    g_ModoEsecuzione = "DEBUG";
    dialogs.expectInputBox("Da quale DB vuoi scaricare i dati?").answer("C");
    dialogs.expectMessage(
        "E' possibile modificare la risposta del server in modo da simulare situazioni diverse.\r\nI campi importanti "
        "sono il secondo (data revisore su DB_convenzione), e l'ultimo (max stato avanzamento su db_att_itinere");
    dialogs.expectInputBox("RISPOSTA SERVER")
        .withTitle("Modificare i dati se necessarioe e confermarli")
        .answer("#x#,##");
    dialogs.expectMessage("Risposta = #x#,##");
    EXPECT_FALSE(EstraiDataRichiestaRevisore(rev));
    dialogs.verify();
    const QList<kl::test::ReceivedRequest> r = richieste();
    ASSERT_EQ(r.size(), 1);
    EXPECT_TRUE(r[0].viaBridge);
    EXPECT_EQ(r[0].body, services.url(percorsoTest("DATASISTEMA", "C")).toLatin1() +
                             "?gruppo=A&codice=417&annoGestione=2009&v_pratica1=2009/1234");
}

}  // namespace
