// The services that fetch an operation's data and its check-list number.

#include "CheckListServiceFixture.h"

#include "checklists/CheckListDirective.h"
#include "checklists/CheckListNumber.h"
#include "checklists/OperationData.h"
#include "core/Globals.h"
#include "platform/db/Database.h"
#include "platform/ui/RunMode.h"
#include "support/ErrorNumber.h"

namespace {

using kl::test::ScriptedReply;

const QString kAnag = QStringLiteral("SCARICOANAGOPERAZIONE");
const QString kCompleta = QStringLiteral("COMPLETAOPERAZIONE");
const QString kNumero = QStringLiteral("SCARICO_NUM_CHECK_LIST");

class CheckListServicesTest : public CheckListServiceFixture {
protected:
    QStringList operazioni() {
        return rows(
            "SELECT IdOperazione, Periodo, NumCheckList, AssePor4, IdConvenzione, Denominazione, "
            "PeriodoAttuazIni, PeriodoAttuazFine, ImportoApprovato FROM OperazioneNumCheckList "
            "ORDER BY IdOperazione, Periodo");
    }
    void aggiungiOperazione(int id, const char* periodo, int numero) {
        g_dbKL5500->execute(QStringLiteral("INSERT INTO OperazioneNumCheckList (IdOperazione, Periodo, NumCheckList, "
                                           "AssePor4, IdConvenzione, Denominazione, PeriodoAttuazIni, "
                                           "PeriodoAttuazFine, ImportoApprovato) VALUES (%1, '%2', %3, 'X', 9, "
                                           "'vuoto', 'a', 'b', 1)")
                                .arg(id)
                                .arg(periodo)
                                .arg(numero),
                            kl::FailOnError);
    }
};

TEST(CheckListDirectiveTest, ThePairsOfTheCprListsAreKnownByDirectiveAndYear) {
    struct Caso {
        int direttiva;
        const char* anno;
        bool cpr;
    };
    const Caso casi[] = {{32, "2007", true},  {32, "2010", true},  {46, "2010", true}, {83, "2011", true},
                         {83, "2012", true},  {85, "2012", true},  {87, "2012", true}, {32, "2013", true},
                         {83, "2013", true},  {90, "2015", true},  {90, "2016", true}, {90, "2014", false},
                         {32, "2011", false}, {60, "2009", false}, {3, "2010", false}, {32, "010", false}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::to_string(c.direttiva) + "-" + c.anno);
        EXPECT_EQ(DirettivaConListaCPR(c.direttiva, QString::fromLatin1(c.anno)), c.cpr);
    }
}

TEST_F(CheckListServicesTest, AnOperationsDataBecomeItsRowOfTheFinalReport) {
    // The reply comes over two lines; the axis is empty, the amount "null"
    // and the name holds an apostrophe.
    risposta(kAnag, ScriptedReply::text("#77#,##,#L'operazione \"uno\"#,#null#,\r\n#01/09/2009#,#30/06/2010#,#5#"));
    EXPECT_TRUE(ScaricaAnagraficaOperazione(lista, 76));
    EXPECT_TRUE(dialogs.shown().empty());
    EXPECT_EQ(corpo(kAnag), "gruppo=A&codice=417&anno=2009&idoperaz=76&pratica=2009/1234");
    // The row is the operation the service names, not the one asked.
    EXPECT_EQ(operazioni(), QStringList{"77|R|0|-|5|L'operazione \"uno\"|01/09/2009|30/06/2010|0"});
    // Nothing changes on the window before the call; its commands are
    // enabled after it; the panel is shown while the row is written.
    EXPECT_EQ(lista.eventi, (QStringList{"abilita", "Aggiornamento check list...", "mostra", "nascondi"}));

    // A row already there: False, silently, nothing changed.
    risposta(kAnag, ScriptedReply::record({"77", "A1", "Altro", "1234.5", "01/09/2009", "30/06/2010", "6"}));
    EXPECT_FALSE(ScaricaAnagraficaOperazione(lista, 77));
    EXPECT_TRUE(dialogs.shown().empty());
    EXPECT_EQ(operazioni().size(), 1);

    // An amount with "." as separator.
    risposta(kAnag, ScriptedReply::record({"78", "A1", "Altro", "1234.5", "01/09/2009", "30/06/2010", "6"}));
    EXPECT_TRUE(ScaricaAnagraficaOperazione(lista, 78));
    EXPECT_EQ(operazioni().last(), "78|R|0|A1|6|Altro|01/09/2009|30/06/2010|1234,5");
}

TEST_F(CheckListServicesTest, ARefusedOrMalformedOperationReplyWritesNothing) {
    struct Caso {
        const char* nome;
        ScriptedReply risposta;
        const char* messaggio;  // empty: no message
        bool paginaAperta = false;
    };
    const Caso casi[] = {
        {"refused", ScriptedReply::refusal("operazione sconosciuta"), "ERRORE: operazione sconosciuta"},
        {"lower-case refusal", ScriptedReply::text("#77#,errore: no"), "errore: no"},
        {"server page", ScriptedReply::serverErrorPage(), "Si è verificato un errore sul server ", true},
        {"page holding a record", ScriptedReply::text("#77#,#A#,#N#,#1#,#a#,#b#,#5#<html>"),
         "Si è verificato un errore sul server ", true},
        {"transfer error", ScriptedReply::dropped("#77#,#A#,#N#,#1#,#a#,#b#,#5#"), "errore in trasmissione"},
        {"record not closed", ScriptedReply::text("#77#,#A#,#N#,#1#,#a#,#b#,#5"), ""},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        risposta(kAnag, c.risposta);
        desktop.aperti.clear();
        ScriptedDialogs locali;
        if (*c.messaggio) locali.expectMessageContaining(QString::fromUtf8(c.messaggio));
        if (QString::fromLatin1(c.nome) == "transfer error")
            locali.expectMessageContaining("Il server ha restituito il seguente messaggio di errore");
        EXPECT_FALSE(ScaricaAnagraficaOperazione(lista, 77));
        locali.verify();
        EXPECT_TRUE(operazioni().isEmpty());
        EXPECT_EQ(desktop.aperti.size(), c.paginaAperta ? 1 : 0);
        EXPECT_TRUE(lista.risposta.isEmpty() || !*c.messaggio);
    }
}

TEST_F(CheckListServicesTest, CompletingAnOperationRefreshesEveryRowOfIt) {
    aggiungiOperazione(77, "R", 12);
    aggiungiOperazione(77, "I", 13);
    aggiungiOperazione(78, "R", 14);
    risposta(kCompleta, ScriptedReply::text("#99#,##,#Dell'ente#,#1234.5#,\r\n#01/09/2009#,#30/06/2010#"));
    lista.numero = 5;
    EXPECT_TRUE(CompletaOperazione(lista, 77));
    EXPECT_TRUE(dialogs.shown().empty());
    EXPECT_EQ(corpo(kCompleta), "gruppo=A&codice=417&anno=2009&pratica=2009/1234&idoperaz=77");
    EXPECT_EQ(operazioni(),
              (QStringList{"77|I|13|-|9|Dell'ente|01/09/2009|30/06/2010|1234,5",
                           "77|R|12|-|9|Dell'ente|01/09/2009|30/06/2010|1234,5", "78|R|14|X|9|vuoto|a|b|1"}));
    EXPECT_EQ(lista.numero, 0);
    EXPECT_EQ(lista.eventi,
              (QStringList{"disabilita", "Richiesta inoltrata. Attendere...", "mostra", "abilita", "nascondi"}));

    // "null" is no amount: 0, as in a new row.
    risposta(kCompleta, ScriptedReply::record({"77", "B", "N", "null", "1/10/2009", "31/07/2010"}));
    EXPECT_TRUE(CompletaOperazione(lista, 77));
    EXPECT_EQ(operazioni().first(), "77|I|13|B|9|N|01/10/2009|31/07/2010|0");

    // 0 in field 1: nothing written, no message of its own.
    const QStringList prima = operazioni();
    risposta(kCompleta, ScriptedReply::record({"0", "C", "Nuovo", "1", "e", "f"}));
    EXPECT_FALSE(CompletaOperazione(lista, 77));
    EXPECT_TRUE(dialogs.shown().empty());
    EXPECT_EQ(operazioni(), prima);

    // A value a column cannot take, or a first field that is not a number,
    // is refused by its reader: its box names it, every row stays as it
    // was and the call raises its error as told.
    for (const QList<QByteArray>& record : {QList<QByteArray>{"77", "AAAAAAAAAAA", "Nuovo", "1", "", ""},
                                            QList<QByteArray>{"x", "C", "Nuovo", "1", "", ""}}) {
        SCOPED_TRACE(record.join("|").toStdString());
        risposta(kCompleta, ScriptedReply::record(record));
        lista.numero = 5;
        dialogs
            .expectMessageContaining(record[0] == "x" ? "Il campo IdOperazione del servizio COMPLETAOPERAZIONE"
                                                      : "Il campo AssePor4 del servizio COMPLETAOPERAZIONE")
            .withTitle("");
        EXPECT_EQ(errorNumberOf([&] { CompletaOperazione(lista, 77); }), 13);
        dialogs.verify();
        EXPECT_EQ(operazioni(), prima);
        EXPECT_EQ(lista.numero, 0);
    }
}

TEST_F(CheckListServicesTest, CompletingOffersTheTestDatabasesInTheDebugMode) {
    aggiungiOperazione(77, "R", 12);
    imposta("scaricoTEST", "COMPLETAOPERAZIONEtest", services.url("/KL5500test/completa.jsp"));
    services.script("/KL5500B/completa.jsp",
                    ScriptedReply::record({"77", "T", "Di prova", "1", "01/09/2009", "30/06/2010"}));
    kl::setRawCommandLine("DEBUG");
    dialogs.expectInputBox().answer("x");
    dialogs.expectInputBox().answer("b");
    EXPECT_TRUE(CompletaOperazione(lista, 77));
    dialogs.verify();
    EXPECT_EQ(operazioni(), QStringList{"77|R|12|T|9|Di prova|01/09/2009|30/06/2010|1"});

    // The operation's data download never asks.
    risposta(kAnag, ScriptedReply::record({"80", "A", "N", "1", "01/09/2009", "30/06/2010", "5"}));
    EXPECT_TRUE(ScaricaAnagraficaOperazione(lista, 80));
    dialogs.verify();
}

TEST_F(CheckListServicesTest, TheNumberOfAnOperationGoesIntoItsRowOfTheFinalReport) {
    aggiungiOperazione(77, "R", 0);
    aggiungiOperazione(77, "I", 0);
    aggiungiOperazione(78, "R", 0);
    // Line breaks in front are removed before reading.
    risposta(kNumero, ScriptedReply::text("\r\n#123#,#ignorato#"));
    EXPECT_TRUE(ScaricaNumCheckListOperazione(lista, 77));
    EXPECT_EQ(corpo(kNumero), "gruppo=A&codice=417&anno=2009&pratica=2009/1234");
    EXPECT_EQ(lista.numero, 123);
    // The same number serves every operation that asks.
    EXPECT_TRUE(ScaricaNumCheckListOperazione(lista, 78));
    EXPECT_EQ(rows("SELECT IdOperazione, Periodo, NumCheckList FROM OperazioneNumCheckList ORDER BY 1, 2"),
              (QStringList{"77|I|0", "77|R|123", "78|R|123"}));
    // An operation without a row: nothing changes, True.
    EXPECT_TRUE(ScaricaNumCheckListOperazione(lista, 79));
    EXPECT_EQ(number("SELECT COUNT(*) FROM OperazioneNumCheckList"), 3);
    EXPECT_TRUE(dialogs.shown().empty());

    // The production service only, also in the "DEBUG" run mode.
    kl::setRawCommandLine("DEBUG");
    risposta(kNumero, ScriptedReply::record({"0"}));
    EXPECT_FALSE(ScaricaNumCheckListOperazione(lista, 77));
    EXPECT_EQ(lista.numero, 0);
    EXPECT_TRUE(dialogs.shown().empty());
    EXPECT_EQ(rows("SELECT NumCheckList FROM OperazioneNumCheckList WHERE IdOperazione = 77 AND Periodo = 'R'"),
              QStringList{"123"});
}

TEST_F(CheckListServicesTest, TheNumberOfTheActivityIsAddedThenReplaced) {
    g_IdAttivita = 0;
    risposta(kNumero, ScriptedReply::record({"123"}));
    ScaricaNumCheckListCorso(lista);
    EXPECT_EQ(lista.numero, 123);
    risposta(kNumero, ScriptedReply::record({"456"}));
    ScaricaNumCheckListCorso(lista);
    EXPECT_EQ(lista.numero, 456);
    EXPECT_EQ(rows("SELECT IdAttivita, Periodo, NumCheckList FROM CorsiNumCheckList"), QStringList{"0|R|456"});
    EXPECT_TRUE(dialogs.shown().empty());

    // The reply is read as it came: a line break in front is refused by the
    // number's reader, for the caller to tell.
    risposta(kNumero, ScriptedReply::text("\r\n#789#"));
    EXPECT_EQ(errorNumberOf([&] { ScaricaNumCheckListCorso(lista); }), 13);
    EXPECT_EQ(lista.numero, 0);
    EXPECT_EQ(rows("SELECT NumCheckList FROM CorsiNumCheckList"), QStringList{"456"});
}

TEST_F(CheckListServicesTest, ARefusedNumberWritesNothing) {
    aggiungiOperazione(77, "R", 5);
    struct Caso {
        const char* nome;
        ScriptedReply risposta;
        const char* messaggio;
    };
    const Caso casi[] = {
        {"lower-case refusal", ScriptedReply::text("errore: pratica"), "errore: pratica"},
        {"page beginning with a number", ScriptedReply::text("#123#<h1>"), "Si è verificato un errore sul server "},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        risposta(kNumero, c.risposta);
        ScriptedDialogs locali;
        // Both requests report it.
        for (int i = 0; i < 2 && *c.messaggio; ++i) locali.expectMessageContaining(QString::fromUtf8(c.messaggio));
        lista.numero = 9;
        EXPECT_FALSE(ScaricaNumCheckListOperazione(lista, 77));
        lista.numero = 9;
        ScaricaNumCheckListCorso(lista);
        EXPECT_EQ(lista.numero, 0);
        locali.verify();
        EXPECT_EQ(number("SELECT NumCheckList FROM OperazioneNumCheckList"), 5);
        EXPECT_EQ(number("SELECT COUNT(*) FROM CorsiNumCheckList"), 0);
        EXPECT_EQ(lista.eventi.last(), "abilita");
    }
}

TEST_F(CheckListServicesTest, AValueThatWouldChangeTheRequestIsNotSent) {
    g_NumPratica = "2009/1234&pratica=1";
    dialogs.expectMessageContaining("contiene il carattere \"&\" o \"=\"").withTitle("Richiesta non inviata");
    EXPECT_FALSE(ScaricaNumCheckListOperazione(lista, 77));
    dialogs.verify();
    EXPECT_TRUE(richieste(kNumero).isEmpty());
    EXPECT_EQ(lista.eventi.last(), "abilita");
}

}  // namespace
