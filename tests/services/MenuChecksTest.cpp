// The main menu's server checks on the operator code, the transmitted
// declarations and the central system date.

#include "ServiceCallFixture.h"

#include "core/Globals.h"
#include "platform/ui/RunMode.h"
#include "services/OperatorCodeCheck.h"
#include "services/SystemDate.h"
#include "services/TransmittedChecks.h"

namespace {

using kl::test::ScriptedReply;

class MenuChecksTest : public ServiceCallFixture {
protected:
    MenuChecksTest() { costruisci(); }
};

TEST_F(MenuChecksTest, OperatorCodeChangeReadsOkOnlyInAnAcceptedReply) {
    const QString altroOperatore =
        "La pratica selezionata risulta essere stata assegnata ad un altro operatore. Impossibile effettuare la "
        "trasmissione. Contattare il servizio di assistenza V.M.T. riportando questo messaggio.";
    const QString vuota =
        "Errore in risposta del server. La risposta non contiene alcuna informazione. Impossibile effettuare la "
        "trasmissione. Contattare il servizio di assistenza V.M.T. riportando questo messaggio.";
    struct Case {
        QByteArray risposta;
        bool esito;
        QString messaggio;  // contained in the one message shown; empty: none
    };
    const Case cases[] = {
        {"OK", true, ""},
        {"pratica 2009/1234: OK, confermata", true, ""},
        {"ok", false, altroOperatore},
        {"", false, vuota},
        {"ERRORE: OK", false, "Il server ha restituito il seguente messaggio di errore: \r\n\r\nERRORE: OK"},
        {"<html>OK</html>", false, "Si è verificato un errore sul server "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.risposta.toStdString());
        services.rescript(percorso("CTRLCAMBIOCODICE"), ScriptedReply::text(c.risposta));
        if (!c.messaggio.isEmpty()) dialogs.expectMessageContaining(c.messaggio).withIcon(kl::Icon::Critical);
        EXPECT_EQ(ControllaCambioCodiceOperatore(finestra), c.esito);
        dialogs.verify();
    }
    EXPECT_EQ(dialogs.shown()[0].title, "KL5500 - Controllo Cambio Codice Operatore");
    EXPECT_EQ(services.requests().last().body, "gruppo=A&codice=417&pratica=2009/1234");
}

TEST_F(MenuChecksTest, TransmittedDeclarationsByTheExactTexts) {
    const QString chiusura =
        "Non è stato possibile verificare se i dati della dichirazione di spesa di chiusura sono presenti "
        "sull'archivio centrale.";
    struct Case {
        QByteArray risposta;
        EsitoPeriodo periodo;
        bool chiusuraTrasmessa;
    };
    const Case cases[] = {
        {"PERIODO NON TRASMESSO", EsitoPeriodo::NonTrasmesso, false},
        {"PERIODO GIA TRASMESSO", EsitoPeriodo::GiaTrasmesso, true},
        {"PERIODO GIA TRASMESSO / PERIODO NON TRASMESSO", EsitoPeriodo::NonTrasmesso, true},
        {"periodo non trasmesso - periodo gia trasmesso", EsitoPeriodo::NessunoDeiDue, false},
        {"nessuna informazione", EsitoPeriodo::NessunoDeiDue, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.risposta.toStdString());
        services.rescript(percorso("DPS_INVIATE"), ScriptedReply::text(c.risposta));
        EXPECT_EQ(VerificaPeriodoNonTrasmesso(finestra), c.periodo);
        EXPECT_EQ(VerificaChiusuraTrasmessa(finestra), c.chiusuraTrasmessa);
    }
    EXPECT_TRUE(dialogs.shown().empty());

    // The closing period: the current-period check sends the working
    // context's year, the closing check "vuoto".
    g_QuadrimestreNum = 99;
    services.clearRequests();
    VerificaPeriodoNonTrasmesso(finestra);
    VerificaChiusuraTrasmessa(finestra);
    const QList<kl::test::ReceivedRequest> r = services.requests();
    ASSERT_EQ(r.size(), 2);
    EXPECT_EQ(r[0].query, "v_pratica=2009/1234&v_annosolare=2009&v_periodo=99");
    EXPECT_EQ(r[1].query, "v_pratica=2009/1234&v_annosolare=vuoto&v_periodo=99");

    // A refusal is never an answer, even with the expected text.
    services.rescript(percorso("DPS_INVIATE"), ScriptedReply::refusal("PERIODO NON TRASMESSO"));
    dialogs.expectMessageContaining("Operazione non riuscita (servizio: " + servizio("DPS_INVIATE"))
        .withTitle("Errore restituito dal Server");
    EXPECT_EQ(VerificaPeriodoNonTrasmesso(finestra), EsitoPeriodo::NonVerificato);
    dialogs.expectMessage(chiusura)
        .withTitle("Anomalia nella verifica delle Trasmissione")
        .withIcon(kl::Icon::Information);
    dialogs.expectMessageContaining("Operazione non riuscita");
    EXPECT_FALSE(VerificaChiusuraTrasmessa(finestra));
    dialogs.verify();

    // An empty reply: each check says so in its own words.
    services.rescript(percorso("DPS_INVIATE"), ScriptedReply::text(""));
    dialogs
        .expectMessage(
            "Non è stato possibile verificare se i dati della dichiarazione di spesa del periodo sono presenti "
            "sull'archivio centrale.")
        .withTitle("Anomalia nella verifica delle Trasmissione")
        .withIcon(kl::Icon::Information);
    EXPECT_EQ(VerificaPeriodoNonTrasmesso(finestra), EsitoPeriodo::NonVerificato);
    dialogs.expectMessage(chiusura);
    EXPECT_FALSE(VerificaChiusuraTrasmessa(finestra));
}

// The year is that of the whole real date dd/mm/yyyy ending field 3: any
// other field is refused with its own message, never read as a year.
TEST_F(MenuChecksTest, SystemDateIsTheYearOfTheWholeDateEndingFieldThree) {
    const QString avviso =
        "E' necessario procedere ad una verifica sugli archivi centrali. Procedere solo con la connessione ad "
        "internet attiva";
    const QString erroreData =
        "Si è verificato un errore in fase di scarico della data di sistema.\r\nE' possibile uscire e ritentare "
        "l'operazione.\r\nSe il problema persiste contattare l'assistenza riportando questo messaggio.";
    const QString erroreDati =
        "Si è verificato un errore in fase di scarico dei dati.\r\nE' possibile ritentare l'operazione.\r\nSe il "
        "problema persiste contattare l'assistenza riportando questo messaggio.";
    QList<QByteArray> troppi;
    for (int i = 0; i < 52; ++i) troppi << "x";
    const auto campo3 = [](const QByteArray& data) {
        return ScriptedReply::record({"2009/1234", "01/02/2010", data, "x", "40"});
    };
    struct Case {
        const char* nome;
        ScriptedReply risposta;
        QString anno;
        QString messaggio;  // after the notice; empty: none
    };
    const Case cases[] = {
        {"year", campo3("lunedì 03/01/2011"), "2011", ""},
        {"date alone", campo3("31/12/2010"), "2010", ""},
        {"date between blanks", campo3(" 29/02/2012 "), "2012", ""},
        {"day and month of one digit", campo3("4/3/2010"), "2010", ""},
        {"over two lines", ScriptedReply::text("#a#,#b#,\r\n#03/01/2012#"), "2012", ""},
        {"two-digit year", campo3("31/12/09"), "", messaggioDataNonLeggibile("31/12/09")},
        {"empty field", campo3(""), "", messaggioDataNonLeggibile("")},
        {"year alone", campo3("2010"), "", messaggioDataNonLeggibile("2010")},
        {"dashes", campo3("31-12-2010"), "", messaggioDataNonLeggibile("31-12-2010")},
        {"letter for a digit", campo3("3l/12/2010"), "", messaggioDataNonLeggibile("3l/12/2010")},
        {"no such day", campo3("31/02/2010"), "", messaggioDataNonLeggibile("31/02/2010")},
        {"three-digit day", campo3("131/12/2010"), "", messaggioDataNonLeggibile("131/12/2010")},
        {"year before 100", campo3("31/12/0009"), "", messaggioDataNonLeggibile("31/12/0009")},
        {"year 99 after a blank", campo3("lun 31/12/0099"), "", messaggioDataNonLeggibile("lun 31/12/0099")},
        {"year 100", campo3("31/12/0100"), "0100", ""},
        {"five-digit year", campo3("31/12/10000"), "", messaggioDataNonLeggibile("31/12/10000")},
        {"10,000 characters", campo3(QByteArray(10000, '7')), "", messaggioDataNonLeggibile(QString(40, u'7') + "...")},
        {"short field", ScriptedReply::record({"a", "b", "11"}), "", messaggioDataNonLeggibile("11")},
        {"two fields", ScriptedReply::record({"a", "b"}), "", messaggioDataNonLeggibile("")},
        {"no record", ScriptedReply::text("data non disponibile"), "", erroreData},
        {"empty", ScriptedReply::text(""), "", erroreData},
        {"too many fields", ScriptedReply::record(troppi), "", erroreData},
        {"page", ScriptedReply::record({"a", "b", "<h1>03/01/2011"}), "", erroreDati},
        {"refusal", ScriptedReply::refusal("#a#,#b#,#2011#"), "", erroreDati},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nome);
        services.rescript(percorso("DATASISTEMA"), c.risposta);
        finestra.attesa.clear();
        dialogs.expectMessage(avviso).withTitle("Data di sistema").withIcon(kl::Icon::Information);
        if (!c.messaggio.isEmpty())
            dialogs.expectMessage(c.messaggio).withTitle("Richiesta non effettuabile").withIcon(kl::Icon::Critical);
        EXPECT_EQ(ScaricaDataSistema(finestra, "2008", "2008/77"), c.anno);
        dialogs.verify();
        EXPECT_EQ(finestra.attesa, QStringList({"mostra", "nascondi"}));
    }
    const kl::test::ReceivedRequest r = services.requests().last();
    EXPECT_TRUE(r.viaBridge);
    EXPECT_EQ(r.query, "gruppo=A&codice=417&annoGestione=2008&v_pratica1=2008/77");

    // With a test letter there is no notice.
    imposta("scaricoTEST", "DATASISTEMAtest", services.url("/KL5500test/data.jsp"));
    services.script("/KL5500B/data.jsp", ScriptedReply::record({"a", "b", "01/01/2013"}));
    kl::setRawCommandLine("DEBUG");
    dialogs.expectInputBox().answer("B");
    EXPECT_EQ(ScaricaDataSistema(finestra, "2008", "2008/77"), "2013");
    EXPECT_EQ(services.requests().last().targetUrl, services.url("/KL5500B/data.jsp").toLatin1());
}

}  // namespace
