// The check-list window and the project-code list as the user works them.

#include "CheckListServiceFixture.h"
#include "../services/BothDatabasesPicture.h"

#include "checklists/windows/CheckList.h"
#include "checklists/windows/frmCodiciCUP.h"
#include "core/Globals.h"
#include "platform/db/Database.h"
#include "platform/ui/widgets/Forms.h"
#include "rendiconto/recognition/RecognisedSituation.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>

#include <optional>

namespace {
namespace finestre {

using kl::test::ScriptedReply;

class CheckListWindowsTest : public CheckListServiceFixture {
protected:
    void SetUp() override { sql("UPDATE Corsi SET Rendicontato = 'S', ModuloApprendistato = 'N'"); }
    ~CheckListWindowsTest() override {
        kl::Forms::unloadAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        g_IdOperazioneCorrente = 0;
    }
    // Operation 501 (activities 1001, 1002) with two items, 503 (1003) with
    // one; nothing is missing.
    void operazioniComplete() {
        sql("UPDATE Corsi SET IdOperazione = 501");
        sql("UPDATE Corsi SET IdOperazione = 503 WHERE IdAttivita = 1003");
        for (int id : {501, 503})
            sql(QString("INSERT INTO OperazioneNumCheckList (IdOperazione, Periodo, NumCheckList, AssePor4, "
                        "IdConvenzione, Denominazione, PeriodoAttuazIni, PeriodoAttuazFine, ImportoApprovato) "
                        "VALUES (%1, 'R', %2, 'D3', 1, 'Operazione - %1', 'a', 'b', 1000)")
                    .arg(id)
                    .arg(id + 1000));
        voce(501, 1, "Registro presenze");
        voce(501, 2, "Contratti docenti");
        voce(503, 1, "Sostegno allievi");
    }
    void voce(int operazione, int sequenza, const char* controllo) {
        sql(QString("INSERT INTO OperazioneCheckList (IdOperazione, Periodo, CodItem, DescControllo, "
                    "NumSequenzaItem, IdIndice, CodIndice, IdIndicatore, CodIndicatore, NumCheckList, "
                    "CodTipoCheckList, FlagLuogoControllo, DataCreazione, Id_Convenzione, Verifica, Esito, "
                    "Motivazione, Raccomandazioni, FlagStampata, FlagBloccante, VoceCompleta, SchedaCompleta) "
                    "VALUES (%1, 'R', %2, '%3', %2, 1, 'C', 1, 'C%2', 7, 'VOU', 'S', #3/4/2009#, 1, '', '', '', "
                    "'', 'N', 'N', 'N', 'N')")
                .arg(operazione)
                .arg(sequenza)
                .arg(controllo));
    }
    // The window open on complete operations, then 503's items gone (so
    // that the access sequence asks nothing): the status label emptied.
    void apertaSenzaLeVociDi503() {
        sql("DELETE * FROM OperazioneCheckList");
        sql("DELETE * FROM OperazioneNumCheckList");
        operazioniComplete();
        services.clearRequests();
        w().showModeless();
        sql("DELETE * FROM OperazioneCheckList WHERE IdOperazione = 503");
        c<QLabel>("lblSituazioneCheckList")->clear();
    }
    static CheckList& w() { return CheckList::instance(); }
    template <class T>
    static T* c(const char* nome) {
        return w().control<T>(nome);
    }
    static void scegliOperazione(int indice) {
        QComboBox* l = c<QComboBox>("cmbCorsi");
        l->setCurrentIndex(indice);
        emit l->activated(indice);
    }
    static QString etichetta(const char* nome) {
        QLabel* l = c<QLabel>(nome);
        return l->text() + " " + l->palette().color(QPalette::WindowText).name();
    }
    // Shows the window modally until it closes itself; a window still open
    // after a while is closed and fails the test.
    static bool apriFinoAllaChiusura() {
        bool restaAperta = false;
        QTimer guardia;
        guardia.setSingleShot(true);
        QObject::connect(&guardia, &QTimer::timeout, [&] {
            restaAperta = true;
            if (CheckList::isLoaded()) CheckList::instance().unload();
        });
        guardia.start(10000);
        w().showModal();
        return !restaAperta && !CheckList::isLoaded();
    }
};

TEST_F(CheckListWindowsTest, ADeclinedDownloadClosesTheWindowFromItsFirstActivation) {
    // No operation identifiers yet: the first question, declined.
    dialogs.expectMessageContaining("E' necessario procedere allo scarico degli identificativi").answer(kl::Answer::No);
    dialogs.expectMessage(
        "Si è scelto di NON effettuare lo scarico dei dati, non è possibile accedere a questa sezione.");
    EXPECT_TRUE(apriFinoAllaChiusura());
    dialogs.verify();
    EXPECT_TRUE(richieste("SCARICOIDOPERAZIONE").isEmpty());
}

TEST_F(CheckListWindowsTest, AFailedItemDownloadClosesTheWindowAfterItsMessage) {
    operazioniComplete();
    sql("DELETE * FROM OperazioneCheckList WHERE IdOperazione = 503");
    risposta("SCARICO_ITEM_CHECK_LIST", ScriptedReply::text("ERRORE: servizio non disponibile"));
    dialogs.expectMessageContaining("E' necessario procedere allo scarico delle schede").answer(kl::Answer::Yes);
    dialogs.expectMessageContaining("servizio non disponibile");
    dialogs.expectMessageContaining("Si è verificato un errore in fase di scarico dei dati della check list.")
        .withTitle("Anomalia nello scarico delle Check List");
    EXPECT_TRUE(apriFinoAllaChiusura());
    dialogs.verify();
}

TEST_F(CheckListWindowsTest, AnItemIsShownCheckedSavedAndItsStatusColoured) {
    operazioniComplete();
    g_NumPratica = "2009/1234";
    w().showModeless();
    ASSERT_TRUE(CheckList::isLoaded());
    EXPECT_EQ(c<QLabel>("lblDirettiva")->text(), "60 - 2009");
    QComboBox* operazioni = c<QComboBox>("cmbCorsi");
    ASSERT_EQ(operazioni->count(), 3);
    EXPECT_EQ(operazioni->itemText(1), "501 - Operazione - 501");
    EXPECT_EQ(etichetta("lblSituazioneCheckListPratica"),
              "Check List NON compilate integralmente per la pratica. #ff0000");

    // The empty entry: only the message.
    dialogs.expectMessage("Selezionare un'operazione dall'elenco.");
    scegliOperazione(0);
    EXPECT_EQ(g_IdOperazioneCorrente, 0);

    // An operation whose name holds " - " is read back by its number.
    scegliOperazione(1);
    EXPECT_EQ(g_IdOperazioneCorrente, 501);
    QTableWidget* griglia = c<QTableWidget>("GrdLIstaCheck");
    ASSERT_EQ(griglia->rowCount(), 2);
    EXPECT_EQ(griglia->item(0, 4)->text(), "Registro presenze");
    EXPECT_TRUE(griglia->isColumnHidden(5));
    EXPECT_EQ(c<QLineEdit>("txtNumCheckList")->text(), "1501");
    EXPECT_EQ(c<QLineEdit>("txtDescControllo")->text(), "Registro presenze");
    EXPECT_EQ(etichetta("lblSituazioneVoceLista"), "Voce scheda NON compilata. #ff0000");
    EXPECT_EQ(etichetta("lblSituazioneCheckList"), "Check List NON compilata integralmente. #ff0000");
    EXPECT_TRUE(c<QPushButton>("CmdConfer")->isEnabled());

    // A refused entry writes nothing.
    c<QComboBox>("CmbVerifica")->setCurrentText("SI - effettuata");
    dialogs.expectMessage("Selezionare un Esito.");
    c<QPushButton>("CmdConfer")->click();
    dialogs.verify();
    EXPECT_EQ(rows("SELECT Verifica FROM OperazioneCheckList WHERE IdOperazione = 501 AND CodItem = 1"),
              QStringList{""});

    // A note too long once normalised: refused, the panel keeps it.
    c<QComboBox>("CmbEsito")->setCurrentText("NE - Negativo");
    const QString lunga = QString(250, 'x') + "ààà";
    c<QPlainTextEdit>("txtMotivazione")->setPlainText(lunga);
    dialogs.expectMessageContaining("'Motivazioni/ Prescrizioni / Note'");
    c<QPushButton>("CmdConfer")->click();
    dialogs.verify();
    EXPECT_EQ(c<QPlainTextEdit>("txtMotivazione")->toPlainText(), lunga);
    EXPECT_EQ(rows("SELECT Verifica FROM OperazioneCheckList WHERE IdOperazione = 501 AND CodItem = 1"),
              QStringList{""});

    // Accepted: stored in its normalised form and shown so after the reload.
    c<QPlainTextEdit>("txtMotivazione")->setPlainText("Già verificato");
    c<QPushButton>("CmdConfer")->click();
    EXPECT_EQ(rows("SELECT Verifica, Esito, Motivazione, VoceCompleta FROM OperazioneCheckList WHERE IdOperazione = "
                   "501 AND CodItem = 1"),
              QStringList{"SI|NE|Gia' verificato|S"});
    EXPECT_EQ(griglia->currentRow(), 0);
    EXPECT_EQ(c<QPlainTextEdit>("txtMotivazione")->toPlainText(), "Gia' verificato");
    EXPECT_EQ(etichetta("lblSituazioneVoceLista"), "Voce scheda compilata. #008000");

    // The second item completes the list: green.
    griglia->setCurrentCell(1, 1);
    EXPECT_EQ(c<QLineEdit>("txtDescControllo")->text(), "Contratti docenti");
    c<QComboBox>("CmbVerifica")->setCurrentText("NP - non pertinente");
    c<QPushButton>("CmdConfer")->click();
    EXPECT_EQ(etichetta("lblSituazioneCheckList"), "Check List compilata integralmente. #008000");
    EXPECT_EQ(etichetta("lblSituazioneCheckListPratica"),
              "Check List NON compilate integralmente per la pratica. #ff0000");

    // Cleared: incomplete again.
    dialogs.expectMessage("Cancellare i dati inseriti per la voce selzionata?").answer(kl::Answer::Yes);
    c<QPushButton>("cmdCancella")->click();
    EXPECT_EQ(rows("SELECT Verifica, VoceCompleta FROM OperazioneCheckList WHERE IdOperazione = 501 AND CodItem = 2"),
              QStringList{"|N"});
    EXPECT_EQ(etichetta("lblSituazioneCheckList"), "Check List NON compilata integralmente. #ff0000");
    w().unload();
}

const QString kSeguitoScarico =
    QStringLiteral("(E' necessario che la connessione ad internet sia attiva).\r\nProcedere allo scarico?");
const QString kSchedaNonPresente = QStringLiteral(
    "Per il corso 0 lo scarico dei dati della scheda non è andato a buon fine.\r\nNon è possibile visualizzare la "
    "check list specifica.\r\nE' possibile ritentare lo scarico selezionado nuovamente l'attività nell'elenco.\r\n"
    "Se il problema persiste contattare il servizio di assitenza riportando questo messaggio.");

// How a choice of an operation without its items ended.
struct EsitoScelta {
    int righe;            // rows of the grid
    QString situazione;   // the list's status label and its colour
    QStringList voci;     // the operation's stored items
    int richiesteNumero;  // requests to the number service
    int richiesteVoci;    // requests to the item service
};

// Operation 503 has its number but its items are gone: the window asks to
// download them; declined, the list is told not compiled; accepted, the
// items are shown, or a refused reply ends in the failure message.
TEST_F(CheckListWindowsTest, AnOperationWithItsNumberButNoItemsAsksToDownloadThem) {
    const struct {
        const char* nome;
        kl::Answer risposta;
        std::optional<ScriptedReply> voci;
        bool rifiutata;
        EsitoScelta atteso;
    } casi[] = {
        {"declined", kl::Answer::No, std::nullopt, false, {0, "Check List NON compilata. #ff0000", {}, 0, 0}},
        {"downloaded",
         kl::Answer::Yes,
         ScriptedReply::container({{"ListaCheck.txt", {rigaVoce("4"), rigaVoce("5")}}}),
         false,
         {2, "Check List NON compilata integralmente. #ff0000", {"4", "5"}, 0, 1}},
        {"refused", kl::Answer::Yes, ScriptedReply::text("ERRORE: servizio non disponibile"), true, {0, "", {}, 0, 1}},
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.nome);
        apertaSenzaLeVociDi503();
        if (caso.voci) risposta("SCARICO_ITEM_CHECK_LIST", *caso.voci);
        dialogs
            .expectMessage(
                "Per l'operazione selezionata è necessario procedere allo scarico dell'elenco dei "
                "controlli.\r\n" +
                kSeguitoScarico)
            .withTitle("Scarico Elenco Controlli")
            .answer(caso.risposta);
        if (caso.rifiutata) {
            dialogs.expectMessageContaining("servizio non disponibile");
            dialogs.expectMessage(kSchedaNonPresente).withTitle("Dati Scheda non presenti.");
        }
        scegliOperazione(2);
        dialogs.verify();
        EXPECT_EQ(g_IdOperazioneCorrente, 503);
        EXPECT_EQ(c<QTableWidget>("GrdLIstaCheck")->rowCount(), caso.atteso.righe);
        EXPECT_EQ(c<QLabel>("lblSituazioneCheckList")->text().isEmpty() ? QString()
                                                                        : etichetta("lblSituazioneCheckList"),
                  caso.atteso.situazione);
        EXPECT_EQ(rows("SELECT CodItem FROM OperazioneCheckList WHERE IdOperazione = 503 ORDER BY CodItem"),
                  caso.atteso.voci);
        EXPECT_EQ(richieste("SCARICO_NUM_CHECK_LIST").size(), caso.atteso.richiesteNumero);
        EXPECT_EQ(richieste("SCARICO_ITEM_CHECK_LIST").size(), caso.atteso.richiesteVoci);
        if (caso.atteso.richiesteVoci > 0) {
            EXPECT_EQ(richieste("SCARICO_ITEM_CHECK_LIST").last().value("v_idOperaz"), "503");
        }
        EXPECT_EQ(c<QPushButton>("CmdConfer")->isEnabled(), caso.atteso.righe > 0);
        w().unload();
    }
}

// Operation 503 has no number yet: the window asks to download the list,
// then asks the number before the items; a number not received or a refused
// item reply ends in the failure message, the stored items unchanged.
TEST_F(CheckListWindowsTest, AnOperationWithoutItsNumberDownloadsTheNumberThenTheItems) {
    const struct {
        const char* nome;
        kl::Answer risposta;
        std::optional<ScriptedReply> numero;
        std::optional<ScriptedReply> voci;
        QString rifiuto;  // the service's own refusal shown before the failure message
        EsitoScelta atteso;
    } casi[] = {
        {"declined",
         kl::Answer::No,
         std::nullopt,
         std::nullopt,
         {},
         {0, "Check List NON compilata. #ff0000", {}, 0, 0}},
        {"items refused",
         kl::Answer::Yes,
         ScriptedReply::record({"42"}),
         ScriptedReply::text("ERRORE: lista non disponibile"),
         "lista non disponibile",
         {0, "", {}, 1, 1}},
        {"no number",
         kl::Answer::Yes,
         ScriptedReply::text("ERRORE: numero non disponibile"),
         std::nullopt,
         "numero non disponibile",
         {0, "", {}, 1, 0}},
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.nome);
        apertaSenzaLeVociDi503();
        sql("UPDATE OperazioneNumCheckList SET NumCheckList = 0 WHERE IdOperazione = 503");
        if (caso.numero) risposta("SCARICO_NUM_CHECK_LIST", *caso.numero);
        if (caso.voci) risposta("SCARICO_ITEM_CHECK_LIST", *caso.voci);
        dialogs
            .expectMessage(
                "Per l'attività selezionata è necessario procedere allo scarico dell'elenco dei "
                "controlli.\r\n" +
                kSeguitoScarico)
            .withTitle("Scarico Elenco Controlli")
            .answer(caso.risposta);
        if (!caso.rifiuto.isEmpty()) {
            dialogs.expectMessageContaining(caso.rifiuto);
            dialogs.expectMessage(kSchedaNonPresente).withTitle("Dati Scheda non presenti.");
        }
        scegliOperazione(2);
        dialogs.verify();
        EXPECT_EQ(c<QTableWidget>("GrdLIstaCheck")->rowCount(), caso.atteso.righe);
        EXPECT_EQ(c<QLabel>("lblSituazioneCheckList")->text().isEmpty() ? QString()
                                                                        : etichetta("lblSituazioneCheckList"),
                  caso.atteso.situazione);
        EXPECT_EQ(rows("SELECT CodItem FROM OperazioneCheckList WHERE IdOperazione = 503"), caso.atteso.voci);
        EXPECT_EQ(richieste("SCARICO_NUM_CHECK_LIST").size(), caso.atteso.richiesteNumero);
        EXPECT_EQ(richieste("SCARICO_ITEM_CHECK_LIST").size(), caso.atteso.richiesteVoci);
        EXPECT_FALSE(c<QPushButton>("CmdConfer")->isEnabled());
        w().unload();
    }
}

// A number its reader refuses is stored nowhere and no item is asked: the
// failure message, the one box, names the service and the field.
TEST_F(CheckListWindowsTest, ANumberItsReaderRefusesIsNamedInTheFailureMessage) {
    apertaSenzaLeVociDi503();
    sql("UPDATE OperazioneNumCheckList SET NumCheckList = 0 WHERE IdOperazione = 503");
    risposta("SCARICO_NUM_CHECK_LIST", ScriptedReply::record({"-5"}));
    const QString prima = immagineDueDatabase();
    dialogs.expectMessageContaining("Per l'attività selezionata è necessario procedere allo scarico dell'elenco")
        .answer(kl::Answer::Yes);
    dialogs
        .expectMessage(QString(kSchedaNonPresente)
                           .replace("buon fine.\r\n",
                                    "buon fine.\r\nIl campo NumCheckList del servizio "
                                    "SCARICO_NUM_CHECK_LIST riporta \"-5\", che non è un "
                                    "numero intero da 0 a 2147483647.\r\n"))
        .withTitle("Dati Scheda non presenti.");
    scegliOperazione(2);
    dialogs.verify();
    EXPECT_EQ(immagineDueDatabase(), prima);
    EXPECT_EQ(richieste("SCARICO_ITEM_CHECK_LIST").size(), 0);
    w().unload();
}

// An item the reader refuses is named in the window's failure box; the
// operation's items are stored nowhere.
TEST_F(CheckListWindowsTest, AnItemItsReaderRefusesIsNamedInTheFailureMessage) {
    apertaSenzaLeVociDi503();
    risposta("SCARICO_ITEM_CHECK_LIST",
             ScriptedReply::container({{"ListaCheck.txt", {rigaVoce("4"), rigaVoce("1e3")}}}));
    const QString prima = immagineDueDatabase();
    dialogs.expectMessageContaining("Per l'operazione selezionata è necessario procedere allo scarico dell'elenco")
        .answer(kl::Answer::Yes);
    dialogs
        .expectMessage(QString(kSchedaNonPresente)
                           .replace("buon fine.\r\n",
                                    "buon fine.\r\nIl campo CodItem del servizio "
                                    "SCARICO_ITEM_CHECK_LIST riporta \"1e3\", che non è un "
                                    "numero intero.\r\n"))
        .withTitle("Dati Scheda non presenti.");
    scegliOperazione(2);
    dialogs.verify();
    EXPECT_EQ(immagineDueDatabase(), prima);
    EXPECT_EQ(c<QTableWidget>("GrdLIstaCheck")->rowCount(), 0);
    w().unload();
}

TEST_F(CheckListWindowsTest, WithTheFinalReportTransmittedItemsAreShownButNotEdited) {
    operazioniComplete();
    g_RendicontoTrasmesso = true;
    w().showModeless();
    scegliOperazione(2);
    EXPECT_EQ(c<QLineEdit>("txtDescControllo")->text(), "Sostegno allievi");
    for (const char* comando : {"CmdConfer", "cmdCancella", "cmdCompilaAll"})
        EXPECT_FALSE(c<QPushButton>(comando)->isEnabled()) << comando;
    g_RendicontoTrasmesso = false;
    w().unload();
}

TEST_F(CheckListWindowsTest, TheActivitiesOfTheOperationShownInTheListAreOpened) {
    operazioniComplete();
    QStringList aperture;
    CheckList::impostaElencoCorsi([&] { aperture << g_Provenienza + " " + QString::number(g_IdOperazioneCorrente); });
    w().showModeless();
    QToolButton* elenco = c<QToolButton>("cmdListaCorsiOperaz");
    elenco->click();
    EXPECT_TRUE(aperture.isEmpty()) << "no operation shown";
    c<QComboBox>("cmbCorsi")->setCurrentIndex(2);
    elenco->click();
    EXPECT_EQ(aperture, QStringList{"Operazione 503"});
    CheckList::impostaElencoCorsi({});
    w().unload();
}

TEST_F(CheckListWindowsTest, TheProjectCodeListPrintsItsFileAndShowsIt) {
    sql("UPDATE Corsi SET CodiceCUP = 'J12F09000000001', IdOperazione = 77 WHERE IdAttivita = 1001");
    sql("INSERT INTO OperazioneNumCheckList (IdOperazione, Periodo, NumCheckList, AssePor4, IdConvenzione, "
        "Denominazione, PeriodoAttuazIni, PeriodoAttuazFine, ImportoApprovato) VALUES (77, 'R', 5, 'A', 9, "
        "'Formazione ristorazione', 'a', 'b', 1)");
    g_NumPraticaCUP = "2009/1234";
    g_CodDiretCUP = "60";
    g_AnnGestCUP = "2009";
    g_DenominazioneOperatore = "Ente Più";
    frmCodiciCUP& cup = frmCodiciCUP::instance();
    const QString percorso = folder.path() + "/CodiciCupPratica2009-1234.txt";

    dialogs.expectMessage("Effettuare la stampa dei Codici CUP?").answer(kl::Answer::No);
    cup.control<QPushButton>("cmdStampa")->click();
    EXPECT_FALSE(QFile::exists(percorso));

    dialogs.expectMessage("Effettuare la stampa dei Codici CUP?").withTitle("Conferma stampa").answer(kl::Answer::Yes);
    dialogs.expectText();
    cup.control<QPushButton>("cmdStampa")->click();
    dialogs.verify();
    QFile file(percorso);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray contenuto = file.readAll();
    const QByteArray atteso =
        "\r\n\r\nC.U.P. Codice Unico di Progetto\r\n\r\n\r\nOperatore:\r\nA-417 Ente Pi\xF9\r\n\r\n\r\nNumero "
        "Pratica:\r\n2009/1234\r\n\r\n\r\nDirettiva:\r\n60-2009\r\n\r\n\r\n\r\n\r\n  Attivit\xE0-Tipo [      Chiave "
        "logica   ] [     Azione      ] -   CodiceCUP      -  (IdOperazione - den.Operazione)\r\n\r\n\r\n"
        "   1001 - C - [        1-2009-0-2009 ] [           D.3.1 ] - J12F09000000001  -  ( 77 - Formazione "
        "ristorazione ) \r\n\r\n"
        "   1002 - C - [        1-2009-1-2009 ] [           D.3.1 ] -   -  (  -  ) \r\n\r\n"
        "   1003 - I - [        2-2009-0-2009 ] [           D.3.1 ] -   -  (  -  ) \r\n\r\n\r\n";
    EXPECT_EQ(contenuto, atteso) << contenuto.toStdString();
    // The viewer shows the file just written.
    ASSERT_FALSE(dialogs.shown().empty());
    EXPECT_TRUE(dialogs.shown().back().text.contains("J12F09000000001"));
    cup.unload();
}

}  // namespace finestre
}  // namespace
