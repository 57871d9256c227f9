// What the check-list window fetches before the auditor works, and when it
// gives up and closes.

#include "CheckListServiceFixture.h"
#include "../services/BothDatabasesPicture.h"

#include "checklists/CheckListAccess.h"
#include "checklists/CheckListBatches.h"
#include "checklists/CheckListNumber.h"
#include "core/Globals.h"
#include "platform/db/Database.h"
#include "platform/db/DbCore.h"
#include "platform/ui/RunMode.h"
#include "rendiconto/recognition/RecognisedSituation.h"
#include "support/ErrorNumber.h"

#include <sqlite3.h>

#include <optional>

namespace {
// Its own names beside the other files of the test program.
namespace accesso {

using kl::test::ContainerFile;
using kl::test::ScriptedReply;

const QString kId = QStringLiteral("SCARICOIDOPERAZIONE");
const QString kAnag = QStringLiteral("SCARICOANAGOPERAZIONE");
const QString kCompleta = QStringLiteral("COMPLETAOPERAZIONE");
const QString kNumero = QStringLiteral("SCARICO_NUM_CHECK_LIST");
const QString kVoci = QStringLiteral("SCARICO_ITEM_CHECK_LIST");

const QString kDomandaId = QStringLiteral(
    "E' necessario procedere allo scarico degli identificativi delle operazioni associate alle attività della "
    "pratica.\r\nProcedere?");
const QString kDomandaNumeri = QStringLiteral(
    "E' necessario procedere allo scarico dei numeri di check list per le operazioni associate alle attività della "
    "pratica.\r\nProcedere ora?");
const QString kRifiutato =
    QStringLiteral("Si è scelto di NON effettuare lo scarico dei dati, non è possibile accedere a questa sezione.");
const QString kSeguitoFallito = QStringLiteral(
    "\r\nNon è possibile accedere a questa sezione.\r\nE' possibile provare nuovamente l'accesso e lo scarico.\r\nSe "
    "il problema persiste contattare l'assistenza tecnica\r\nriportando questo messaggio.");
const QString kDomandaDati = QStringLiteral("E' necessario procedere all'aggiornamento dei dati delle Operazioni");
const QString kDomandaVoci = QStringLiteral("E' necessario procedere allo scarico delle schede per le operazioni");
const QString kAnomalia = QStringLiteral("Anomalia nello scarico delle Check List");

// The activities 1001 and 1002 of operation 501, the intervention 1003 of
// operation 503, all reported.
class CheckListAccessTest : public CheckListServiceFixture {
protected:
    void SetUp() override {
        sql("UPDATE Corsi SET Rendicontato = 'S', ModuloApprendistato = 'N'");
        lista.numero = 0;
    }
    ~CheckListAccessTest() override {
        kl::setRawCommandLine(QString());
        g_IdOperazioneCorrente = 0;
    }
    void conOperazioni() {
        sql("UPDATE Corsi SET IdOperazione = 501");
        sql("UPDATE Corsi SET IdOperazione = 503 WHERE IdAttivita = 1003");
    }
    void numero(int id, const char* periodo, int num, const char* nome = "Operazione") {
        sql(QString("INSERT INTO OperazioneNumCheckList (IdOperazione, Periodo, NumCheckList, AssePor4, "
                    "IdConvenzione, Denominazione, PeriodoAttuazIni, PeriodoAttuazFine, ImportoApprovato) VALUES "
                    "(%1, '%2', %3, 'D3', 1, '%4', 'ini', 'fine', 1000)")
                .arg(id)
                .arg(periodo)
                .arg(num)
                .arg(nome));
    }
    void voceStored(int id, const char* periodo) {
        sql(QString("INSERT INTO OperazioneCheckList (IdOperazione, Periodo, CodItem, DescControllo, "
                    "NumSequenzaItem, IdIndice, CodIndice, IdIndicatore, CodIndicatore, NumCheckList, "
                    "CodTipoCheckList, FlagLuogoControllo, DataCreazione, Id_Convenzione, Verifica, Esito, "
                    "Motivazione, Raccomandazioni, FlagStampata, FlagBloccante, VoceCompleta, SchedaCompleta) "
                    "VALUES (%1, '%2', 1, 'Controllo', 1, 1, 'C', 1, 'C1', 7, 'VOU', 'S', #3/4/2009#, 1, '', '', '', "
                    "'', 'N', 'N', 'N', 'N')")
                .arg(id)
                .arg(periodo));
    }
    QStringList idOperazioni() { return rows("SELECT IdAttivita, IdOperazione FROM Corsi ORDER BY IdAttivita"); }
    QStringList numeri() {
        return rows(
            "SELECT IdOperazione, Periodo, NumCheckList, Denominazione, PeriodoAttuazIni, PeriodoAttuazFine "
            "FROM OperazioneNumCheckList ORDER BY IdOperazione, Periodo");
    }
    QStringList vociSalvate() {
        return rows(
            "SELECT IdOperazione, Periodo, CodItem FROM OperazioneCheckList ORDER BY IdOperazione, Periodo, "
            "CodItem");
    }
    // The sequence's own steps as the window saw them.
    QStringList passi() const {
        QStringList p;
        for (const QString& e : lista.eventi)
            if (e == "criteri" || e == "elenco" || e == "situazione" || e == "chiudi") p << e;
        return p;
    }
};

TEST_F(CheckListAccessTest, IdentifiersDeclinedOrNotDownloadedCloseTheWindowAndNothingFollows) {
    const QStringList prima = idOperazioni();
    dialogs.expectMessage(kDomandaId).withTitle("Dati Operazioni").answer(kl::Answer::No);
    dialogs.expectMessage(kRifiutato).withTitle("Scarico non effettuato.").withIcon(kl::Icon::Information);
    SequenzaAccessoCheckList(lista);
    dialogs.verify();
    EXPECT_EQ(passi(), (QStringList{"criteri", "chiudi"}));
    EXPECT_TRUE(richieste(kId).isEmpty());

    // Yes, and the service refuses.
    lista.eventi.clear();
    risposta(kId, ScriptedReply::text("ERRORE: pratica sconosciuta"));
    dialogs.expectMessage(kDomandaId).answer(kl::Answer::Yes);
    dialogs.expectMessageContaining("pratica sconosciuta").withTitle("Errore restituito dal Server");
    dialogs.expectMessage("Lo scarico degli identificativi non è andato a buon fine." + kSeguitoFallito)
        .withTitle("Scarico dati non effettuato")
        .withIcon(kl::Icon::Information);
    SequenzaAccessoCheckList(lista);
    dialogs.verify();
    EXPECT_EQ(passi(), (QStringList{"criteri", "chiudi"}));
    EXPECT_EQ(idOperazioni(), prima);
    EXPECT_TRUE(richieste(kNumero).isEmpty());
}

TEST_F(CheckListAccessTest, IdentifiersDownloadedThenTheNumbersDeclined) {
    risposta(kId, ScriptedReply::container({{"IIDDoperazioni.tx1", {"#1001#,#501#", "#1002#,#501#", "#1003#,#503#"}}}));
    dialogs.expectMessage(kDomandaId).answer(kl::Answer::Yes);
    dialogs.expectMessage(kDomandaNumeri).withTitle("Dati Operazioni").answer(kl::Answer::No);
    dialogs.expectMessage(kRifiutato).withTitle("Scarico non effettuato.");
    SequenzaAccessoCheckList(lista);
    dialogs.verify();
    EXPECT_EQ(idOperazioni(), (QStringList{"1001|501", "1002|501", "1003|503"}));
    EXPECT_EQ(passi(), (QStringList{"criteri", "chiudi"}));
    EXPECT_TRUE(richieste(kAnag).isEmpty());
}

TEST_F(CheckListAccessTest, NumbersDownloadedThenTheItemsDeclinedLeaveTheWindowOpen) {
    conOperazioni();
    services.script(percorso(kAnag),
                    ScriptedReply::record({"501", "D3", "Corso base", "1000", "01/09/2009", "30/06/2010", "1"}));
    services.script(percorso(kAnag),
                    ScriptedReply::record({"503", "D3", "Sostegno", "200", "01/09/2009", "30/06/2010", "1"}));
    risposta(kNumero, ScriptedReply::record({"42"}));
    dialogs.expectMessage(kDomandaNumeri).answer(kl::Answer::Yes);
    dialogs.expectMessageContaining(kDomandaVoci).withTitle("Scarico Voci Check List.").answer(kl::Answer::No);
    SequenzaAccessoCheckList(lista);
    dialogs.verify();
    EXPECT_EQ(numeri(),
              (QStringList{"501|R|42|Corso base|01/09/2009|30/06/2010", "503|R|42|Sostegno|01/09/2009|30/06/2010"}));
    EXPECT_EQ(passi(), (QStringList{"criteri", "elenco", "situazione"})) << "the window stays open";
    EXPECT_EQ(lista.eventi.last(), "nascondi") << "the wait panel hidden";
    EXPECT_TRUE(richieste(kVoci).isEmpty());
}

TEST_F(CheckListAccessTest, ANumberNotReceivedClosesTheWindowKeepingTheOperationsBefore) {
    conOperazioni();
    services.script(percorso(kAnag),
                    ScriptedReply::record({"501", "D3", "Corso base", "1000", "01/09/2009", "30/06/2010", "1"}));
    services.script(percorso(kAnag),
                    ScriptedReply::record({"503", "D3", "Sostegno", "200", "01/09/2009", "30/06/2010", "1"}));
    services.script(percorso(kNumero), ScriptedReply::record({"42"}));
    services.script(percorso(kNumero), ScriptedReply::record({"0"}));
    dialogs.expectMessage(kDomandaNumeri).answer(kl::Answer::Yes);
    dialogs
        .expectMessage("Lo scarico del numero di check list delle operazioni non è andato a buon fine." +
                       kSeguitoFallito)
        .withTitle("Scarico dati non effettuato");
    SequenzaAccessoCheckList(lista);
    dialogs.verify();
    EXPECT_EQ(numeri(),
              (QStringList{"501|R|42|Corso base|01/09/2009|30/06/2010", "503|R|0|Sostegno|01/09/2009|30/06/2010"}));
    EXPECT_EQ(passi(), (QStringList{"criteri", "chiudi"}));
}

TEST_F(CheckListAccessTest, PlaceholderNamesCompletedAndThePeriodsTakenFromTheActivities) {
    conOperazioni();
    // 501's activities run from 15/01 to 30/09/2009; 503's has no start.
    sql("UPDATE Corsi SET DataInizio = #1/15/2009# WHERE IdAttivita = 1002");
    sql("UPDATE Corsi SET DataFine = #9/30/2009# WHERE IdAttivita = 1001");
    sql("UPDATE Corsi SET DataInizio = NULL WHERE IdAttivita = 1003");
    numero(501, "R", 7, "vuoto");
    numero(501, "I", 7, "vuoto");
    numero(503, "R", 8, "Sostegno");
    voceStored(501, "R");
    voceStored(503, "R");
    risposta(kCompleta, ScriptedReply::record({"501", "D3", "Corso base", "1000", "01/01/2009", "31/12/2009"}));
    dialogs.expectMessageContaining(kDomandaDati).withTitle("Scarico Voci Check List.").answer(kl::Answer::Yes);
    SequenzaAccessoCheckList(lista);
    dialogs.verify();
    EXPECT_EQ(richieste(kCompleta).size(), 2) << "once for each row with the placeholder";
    EXPECT_EQ(numeri(), (QStringList{"501|I|7|Corso base|15/01/2009|30/09/2009",
                                     "501|R|7|Corso base|15/01/2009|30/09/2009", "503|R|8|Sostegno|ini|31/07/2009"}));
    EXPECT_EQ(passi(), (QStringList{"criteri", "elenco", "situazione", "elenco"}));
    EXPECT_EQ(lista.numero, 0);
}

TEST_F(CheckListAccessTest, OperationsWhoseActivitiesAreAllSuppressedAreRemovedEverywhere) {
    // Operation 501 keeps 1001 beside the suppressed 1002; operation 600's
    // only activity, 1003, now another dossier's, is suppressed.
    sql("UPDATE Corsi SET IdOperazione = 501");
    sql("UPDATE Corsi SET CausaleSoppressione = 1 WHERE IdAttivita = 1002");
    sql("UPDATE Corsi SET IdOperazione = 600, NumPratica = '2009/9999', CausaleSoppressione = 1 WHERE IdAttivita = "
        "1003");
    for (int id : {501, 600}) {
        numero(id, "R", 9);
        numero(id, "I", 9);
        voceStored(id, "R");
        voceStored(id, "I");
    }
    // Items of an operation with no number at all go too.
    voceStored(800, "R");
    // Nothing is missing: no question.
    SequenzaAccessoCheckList(lista);
    dialogs.verify();
    EXPECT_TRUE(dialogs.shown().empty());
    EXPECT_EQ(numeri(), (QStringList{"501|I|9|Operazione|ini|fine", "501|R|9|Operazione|ini|fine"}));
    EXPECT_EQ(vociSalvate(), (QStringList{"501|I|1", "501|R|1"}));
    EXPECT_EQ(passi(), (QStringList{"criteri", "elenco", "situazione"}));
}

TEST_F(CheckListAccessTest, ItemsDownloadedUntilOneFailsKeepTheEarlierOnesAndCloseTheWindow) {
    conOperazioni();
    numero(501, "R", 7);
    numero(503, "R", 8);
    services.script(percorso(kVoci), ScriptedReply::container({{"ListaCheck.txt", {rigaVoce("1"), rigaVoce("2")}}}));
    services.script(percorso(kVoci), ScriptedReply::container({{"ListaCheck.txt", {rigaVoce("1"), "#rotta#"}}}));
    dialogs.expectMessageContaining(kDomandaVoci).answer(kl::Answer::Yes);
    dialogs.expectMessageContaining("Si è verificato un errore in fase di scarico dei dati della check list.")
        .withTitle(kAnomalia)
        .withIcon(kl::Icon::Information);
    g_IdAttivita = 1001;
    SequenzaAccessoCheckList(lista);
    dialogs.verify();
    EXPECT_EQ(vociSalvate(), (QStringList{"501|R|1", "501|R|2"}));
    EXPECT_EQ(passi(), (QStringList{"criteri", "elenco", "situazione", "chiudi"}));
    EXPECT_EQ(g_IdAttivita, 0);
    EXPECT_EQ(lista.numero, 0);

    // At the next opening only 503 is asked for, and the window stays.
    lista.eventi.clear();
    services.rescript(percorso(kVoci), ScriptedReply::container({{"ListaCheck.txt", {rigaVoce("5")}}}));
    dialogs.expectMessageContaining(kDomandaVoci).answer(kl::Answer::Yes);
    SequenzaAccessoCheckList(lista);
    dialogs.verify();
    EXPECT_EQ(vociSalvate(), (QStringList{"501|R|1", "501|R|2", "503|R|5"}));
    EXPECT_EQ(richieste(kVoci).last().value("v_idOperaz"), "503");
    EXPECT_EQ(passi(), (QStringList{"criteri", "elenco", "situazione"}));
    EXPECT_EQ(g_IdOperazioneCorrente, 0);
}

TEST_F(CheckListAccessTest, ADatabaseErrorOfAStepIsToldByNameAndClosesTheWindow) {
    conOperazioni();
    numero(501, "R", 7);
    numero(503, "R", 8);
    voceStored(900, "R");
    ASSERT_EQ(sqlite3_exec(g_dbKL5500->core()->handle(),
                           "CREATE TRIGGER NoDelete BEFORE DELETE ON OperazioneCheckList BEGIN "
                           "SELECT RAISE(ABORT, 'cancellazione rifiutata'); END",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    dialogs.expectMessageContaining("EliminaOperazioniSoppresse - ").withIcon(kl::Icon::Critical);
    SequenzaAccessoCheckList(lista);
    dialogs.verify();
    EXPECT_EQ(passi(), (QStringList{"criteri", "elenco", "situazione", "chiudi"})) << "the items are not asked";
    EXPECT_EQ(vociSalvate(), (QStringList{"900|R|1"}));
}

TEST_F(CheckListAccessTest, ADossierWithNoOperationToListClosesAfterTellingWhy) {
    // Every activity suppressed: nothing to ask, nothing to list.
    conOperazioni();
    numero(501, "R", 7);
    numero(503, "R", 8);
    sql("UPDATE Corsi SET CausaleSoppressione = 1");
    dialogs.expectMessage("Non sono presenti Operazioni.\r\n\r\nEffettuare lo scarico delle operazioni se previsto.")
        .withTitle("Corsi rendicontati");
    SequenzaAccessoCheckList(lista);
    dialogs.verify();
    EXPECT_EQ(passi(), (QStringList{"criteri", "elenco", "chiudi"}));
}

TEST_F(CheckListAccessTest, ZeroNumbersAreRepairedOnlyWhenTheUserAgrees) {
    conOperazioni();
    numero(501, "R", 0);
    numero(501, "I", 0);
    numero(503, "R", 8);
    voceStored(501, "R");
    voceStored(501, "I");
    voceStored(503, "R");
    const QStringList prima = numeri();

    g_RendicontoTrasmesso = true;
    CorreggiNumeriCheckListAZero();
    g_RendicontoTrasmesso = false;
    EXPECT_EQ(numeri(), prima);

    dialogs.expectMessageContaining("Per almeno una operazione il numero della check list vale zero.")
        .withTitle("Numero Check list a zero")
        .answer(kl::Answer::No);
    CorreggiNumeriCheckListAZero();
    EXPECT_EQ(numeri(), prima);

    dialogs.expectMessageContaining("Per almeno una operazione il numero della check list vale zero.")
        .answer(kl::Answer::Yes);
    dialogs.expectMessageContaining("Sono stati rimossi i record anomali.")
        .withTitle("Correzione Check list effettuata");
    CorreggiNumeriCheckListAZero();
    dialogs.verify();
    EXPECT_EQ(numeri(), (QStringList{"501|I|0|Operazione|ini|fine", "503|R|8|Operazione|ini|fine"}));
    EXPECT_EQ(vociSalvate(), (QStringList{"501|I|1", "503|R|1"}));
}

// A field of a reply, replaced by a form its reader refuses.
struct CampoErrato {
    int campo;                     // 1-based
    std::optional<QString> testo;  // none: the record stops before it
    QString nome;
};

// A record line of these fields, as the stand-in sends it.
ScriptedReply recordDi(const QStringList& campi) {
    QList<QByteArray> byte;
    for (const QString& c : campi) byte << c.toLatin1();
    return ScriptedReply::record(byte);
}

// The record with field `e.campo` replaced (or the record cut before it).
ScriptedReply recordCon(QStringList campi, const CampoErrato& e) {
    if (e.testo)
        campi[e.campo - 1] = *e.testo;
    else
        campi = campi.mid(0, e.campo - 1);
    return recordDi(campi);
}

// The forms each kind of field refuses.
QStringList identificativiErrati() {
    return {"",
            "-5",
            "abc",
            QString(10000, QLatin1Char('7')),
            "1234567890123456789",
            "1e3",
            "1.5",
            "2147483648",
            QStringLiteral("1") + QChar(0) + QStringLiteral("2")};
}
QStringList importiErrati() {
    return {"", "-5", "1.2e18", "1200000000000000000", "abc", "1,5", "1.23456", QString(10000, QLatin1Char('9'))};
}
QStringList dateErrate() {
    return {"31/02/2010",
            "31/12/09",
            "2010-01-31",
            "abc",
            "31/12/0009",
            QString(10000, QLatin1Char('1')),
            QStringLiteral("01/01/20") + QChar(0) + QStringLiteral("0")};
}

// Every field of an operation's record in every form its reader refuses.
QList<CampoErrato> campiOperazioneErrati(bool conConvenzione) {
    QList<CampoErrato> casi;
    for (const QString& t : identificativiErrati()) casi << CampoErrato{1, t, "IdOperazione"};
    for (const QString& t : {QString(11, QLatin1Char('A')), QString(10000, QLatin1Char('A')), QString("A\nB"),
                             QStringLiteral("A") + QChar(0)})
        casi << CampoErrato{2, t, "AssePor4"};
    for (const QString& t : {QString(), QString(256, QLatin1Char('N')), QStringLiteral("N") + QChar(0)})
        casi << CampoErrato{3, t, "Denominazione"};
    for (const QString& t : importiErrati()) casi << CampoErrato{4, t, "ImportoApprovato"};
    for (const QString& t : dateErrate()) casi << CampoErrato{5, t, "PeriodoAttuazIni"};
    for (const QString& t : {QString("31/02/2010"), QString("abc")}) casi << CampoErrato{6, t, "PeriodoAttuazFine"};
    if (conConvenzione) {
        for (const QString& t : identificativiErrati()) casi << CampoErrato{7, t, "IdConvenzione"};
        casi << CampoErrato{7, std::nullopt, "IdConvenzione"};
    }
    return casi;
}

// An operation's data that a reader refuses stop the number download before
// anything is stored: one box, the step's own, names the service and the
// field, and the window closes. The sound record is taken exactly.
TEST_F(CheckListAccessTest, OperationDataItsReadersRefuseCloseTheWindowWithOneBox) {
    conOperazioni();
    numero(503, "R", 8, "Sostegno");
    const QStringList buono{"501", "D3", "Corso base", "1000.50", "1/9/2009", "30/06/2010", "7"};
    const QString prima = immagineDueDatabase();
    for (const CampoErrato& c : campiOperazioneErrati(true)) {
        SCOPED_TRACE((c.nome + " " + c.testo.value_or("<missing>").left(40)).toStdString());
        lista.eventi.clear();
        risposta(kAnag, recordCon(buono, c));
        risposta(kNumero, ScriptedReply::record({"42"}));
        const qsizetype numeriChiesti = richieste(kNumero).size();
        ScriptedDialogs locali;
        locali.expectMessage(kDomandaNumeri).answer(kl::Answer::Yes);
        locali
            .expectMessageContaining(
                "Lo scarico del numero di check list delle operazioni non è andato a buon "
                "fine.\r\nIl campo " +
                c.nome + " del servizio SCARICOANAGOPERAZIONE riporta \"")
            .withTitle("Scarico dati non effettuato");
        SequenzaAccessoCheckList(lista);
        locali.verify();
        EXPECT_EQ(passi(), (QStringList{"criteri", "chiudi"}));
        EXPECT_EQ(richieste(kNumero).size(), numeriChiesti) << "no number asked for a refused operation";
        EXPECT_EQ(immagineDueDatabase(), prima);
    }
    risposta(kAnag, recordDi(buono));
    dialogs.expectMessage(kDomandaNumeri).answer(kl::Answer::Yes);
    dialogs.expectMessageContaining(kDomandaVoci).answer(kl::Answer::No);
    SequenzaAccessoCheckList(lista);
    dialogs.verify();
    EXPECT_EQ(rows("SELECT IdOperazione, Periodo, NumCheckList, AssePor4, IdConvenzione, Denominazione, "
                   "PeriodoAttuazIni, PeriodoAttuazFine, ImportoApprovato FROM OperazioneNumCheckList WHERE "
                   "IdOperazione = 501"),
              QStringList{"501|R|42|D3|7|Corso base|01/09/2009|30/06/2010|1000,5"});
}

// A check-list number its reader refuses is stored nowhere: the step's own
// box names the service and the field and the window closes; asked
// directly, either request raises the refusal for its caller to tell.
TEST_F(CheckListAccessTest, ACheckListNumberItsReaderRefusesIsStoredNowhere) {
    conOperazioni();
    numero(503, "R", 8, "Sostegno");
    risposta(kAnag, ScriptedReply::record({"501", "D3", "Corso base", "1000", "01/09/2009", "30/06/2010", "7"}));
    risposta(kNumero, ScriptedReply::record({"-5"}));
    dialogs.expectMessage(kDomandaNumeri).answer(kl::Answer::Yes);
    dialogs
        .expectMessage(
            "Lo scarico del numero di check list delle operazioni non è andato a buon fine.\r\nIl campo "
            "NumCheckList del servizio SCARICO_NUM_CHECK_LIST riporta \"-5\", che non è un numero intero "
            "da 0 a 2147483647." +
            kSeguitoFallito)
        .withTitle("Scarico dati non effettuato");
    SequenzaAccessoCheckList(lista);
    dialogs.verify();
    EXPECT_EQ(passi(), (QStringList{"criteri", "chiudi"}));
    // The operation's row as the service gave it, without a number.
    EXPECT_EQ(numeri(), (QStringList{"501|R|0|Corso base|01/09/2009|30/06/2010", "503|R|8|Sostegno|ini|fine"}));

    const QString prima = immagineDueDatabase();
    for (const QString& t : identificativiErrati() + QStringList{"12a", " 1 2"}) {
        SCOPED_TRACE(t.left(40).toStdString());
        risposta(kNumero, recordDi({t}));
        lista.numero = 9;
        EXPECT_EQ(errorNumberOf([&] { ScaricaNumCheckListOperazione(lista, 501); }), 13);
        EXPECT_EQ(lista.numero, 0);
        lista.numero = 9;
        EXPECT_EQ(errorNumberOf([&] { ScaricaNumCheckListCorso(lista); }), 13);
        EXPECT_EQ(lista.numero, 0);
        EXPECT_TRUE(dialogs.shown().empty() || dialogs.shown().size() == 2);
        EXPECT_EQ(immagineDueDatabase(), prima);
    }
}

// The data of an operation still named "vuoto" that a reader refuses
// change no row: the call's own box names the service and the field, and
// the window closes without another.
TEST_F(CheckListAccessTest, CompletedOperationDataItsReadersRefuseChangeNoRow) {
    conOperazioni();
    numero(501, "R", 7, "vuoto");
    numero(503, "R", 8, "Sostegno");
    voceStored(501, "R");
    voceStored(503, "R");
    const QStringList buono{"501", "D3", "Corso base", "1000", "01/01/2009", "31/12/2009"};
    const QString prima = immagineDueDatabase();
    for (const CampoErrato& c : campiOperazioneErrati(false)) {
        SCOPED_TRACE((c.nome + " " + c.testo.value_or("<missing>").left(40)).toStdString());
        lista.eventi.clear();
        risposta(kCompleta, recordCon(buono, c));
        ScriptedDialogs locali;
        locali.expectMessageContaining(kDomandaDati).answer(kl::Answer::Yes);
        locali.expectMessageContaining("Il campo " + c.nome + " del servizio COMPLETAOPERAZIONE riporta \"")
            .withTitle("");
        SequenzaAccessoCheckList(lista);
        locali.verify();
        EXPECT_EQ(passi(), (QStringList{"criteri", "elenco", "situazione", "chiudi"}));
        EXPECT_EQ(immagineDueDatabase(), prima);
    }
}

// An identifier the reader refuses is named in the step's own box, and no
// activity gets an operation.
TEST_F(CheckListAccessTest, AnIdentifierItsReaderRefusesIsNamedInTheStepsBox) {
    const QString prima = immagineDueDatabase();
    risposta(kId, ScriptedReply::container({{"IIDDoperazioni.tx1", {"#1001#,#501#", "#1002#,#-5#"}}}));
    dialogs.expectMessage(kDomandaId).answer(kl::Answer::Yes);
    dialogs
        .expectMessage(
            "Lo scarico degli identificativi non è andato a buon fine.\r\nIl campo IdOperazione del "
            "servizio SCARICOIDOPERAZIONE riporta \"-5\", che non è un numero intero da 0 a 2147483647." +
            kSeguitoFallito)
        .withTitle("Scarico dati non effettuato");
    SequenzaAccessoCheckList(lista);
    dialogs.verify();
    EXPECT_EQ(passi(), (QStringList{"criteri", "chiudi"}));
    EXPECT_EQ(immagineDueDatabase(), prima);
}

// An item the reader refuses stops the batch: the batch's box names the
// service and the field, and the operation's items are stored nowhere.
TEST_F(CheckListAccessTest, AnItemItsReaderRefusesIsNamedInTheBatchsBox) {
    conOperazioni();
    numero(501, "R", 7);
    numero(503, "R", 8);
    services.script(percorso(kVoci), ScriptedReply::container({{"ListaCheck.txt", {rigaVoce("1"), rigaVoce("-2")}}}));
    dialogs.expectMessageContaining(kDomandaVoci).answer(kl::Answer::Yes);
    dialogs
        .expectMessageContaining(
            "Si è verificato un errore in fase di scarico dei dati della check list.\r\nIl "
            "campo CodItem del servizio SCARICO_ITEM_CHECK_LIST riporta \"-2\", che non è un "
            "numero intero da 0 a 32767.\r\nE' possibile")
        .withTitle(kAnomalia);
    const QString prima = immagineDueDatabase();
    SequenzaAccessoCheckList(lista);
    dialogs.verify();
    EXPECT_EQ(immagineDueDatabase(), prima);
    EXPECT_EQ(passi(), (QStringList{"criteri", "elenco", "situazione", "chiudi"}));
}

}  // namespace accesso
}  // namespace
