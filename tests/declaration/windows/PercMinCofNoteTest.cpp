#include "../../services/BothDatabasesPicture.h"
#include "../../services/ServiceCallFixture.h"
#include "support/Regia.h"

#include "core/Globals.h"
#include "core/ProgramFolder.h"
#include "declaration/MinimumPercentage.h"
#include "declaration/windows/DichiarazioneCostiAziAll.h"
#include "declaration/windows/PercMinCofNote.h"
#include "platform/ui/RunMode.h"
#include "platform/ui/widgets/Forms.h"
#include "services/ServiceProtocol.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QTimer>

#include <future>

using kl::test::ScriptedReply;

namespace {

class PercMinCofNoteTest : public ServiceCallFixture {
protected:
    PercMinCofNoteTest() {
        g_IdAttivita = 1001;
        g_RendicontoTrasmesso = false;
        g_AziCommDaSez1 = false;
        g_Provenienza = "RICONOSCIUTORIDETERMINATO";
        g_DatiPercMin = {"D", "3", "1", "1", "M", "20", "1001", "10.0.0.1", "5", "0", "20", "", "MEDIA"};
    }
    ~PercMinCofNoteTest() override {
        kl::Forms::unloadAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        PuntatoreNormale();
        g_DatiPercMin = {};
        g_Provenienza.clear();
        kl::setRawCommandLine(QString());
    }
    QString servicePath() const { return percorso("PERC_MIN_PRIV"); }
    void reply(const QList<QByteArray>& records) {
        services.rescript(servicePath(), ScriptedReply::container({{"PercMinPriv.txt", records}}));
    }
    template <class T = QWidget>
    static T* w(const char* name) {
        return PercMinCofNote::instance().control<T>(QLatin1String(name));
    }
    static PercMinCofNote& shown() {
        PercMinCofNote& p = PercMinCofNote::instance();
        p.showModeless();
        return p;
    }
    // "Scarica", its question answered, then what `after` scripts.
    void download(kl::Answer answer = kl::Answer::Yes, const std::function<void()>& after = {}) {
        dialogs.expectMessage("Procedere con lo scarico delle percentuali minime previste per l'attività?")
            .withTitle("Aggiornamento dati")
            .answer(answer);
        if (after) after();
        w<QPushButton>("CmdScarica")->click();
    }
    void downloadUpdated() {
        download(kl::Answer::Yes, [this] {
            dialogs.expectMessage("L'elenco delle percentuali minime è stato aggiornato.").withTitle("Aggiornamento");
        });
    }
    static QStringList list() {
        QStringList items;
        for (int i = 0; i < w<QComboBox>("cmbPerc")->count(); ++i) items << w<QComboBox>("cmbPerc")->itemText(i);
        return items;
    }
};

TEST_F(PercMinCofNoteTest, AReplyIsLoadedIntoTheListAndTheGrid) {
    costruisci();
    reply({"#M#,#25#,#A#,#B#,#C#", "#G#,#20#,##,##,##", "##,#99#,##,##,##", "#M#,#20#,#1#,##,##"});
    PercMinCofNote& p = shown();
    EXPECT_EQ(p.windowTitle(), "Gestione della percentuale minima di cofinanziamento.");
    EXPECT_EQ(w<QLabel>("lblParametriA")->text(), "D - 3 - 1");
    EXPECT_EQ(w<QLabel>("lblParametriB")->text(), "1 - M (MEDIA ) - 20");
    EXPECT_EQ(list(), QStringList{"20"});
    EXPECT_TRUE(w("Panel_Attesa")->isHidden());

    downloadUpdated();
    dialogs.verify();
    // The posted query, unencoded, through the bridge.
    const auto requests = services.requests();
    ASSERT_EQ(requests.size(), 1);
    EXPECT_EQ(requests[0].query,
              "annogestione=2009&direttiva=60&asse=D&misura=3&azione=1&codpercorso=1&"
              "dimimpresa=M&percminist=20");
    // The empty entry, then the distinct percentages; the current one chosen.
    EXPECT_EQ(list(), (QStringList{"", "20", "25"}));
    EXPECT_EQ(w<QComboBox>("cmbPerc")->currentText(), "20");
    auto* grid = w<QTableWidget>("GrdPercDim");
    ASSERT_EQ(grid->rowCount(), 3);
    EXPECT_EQ(grid->horizontalHeaderItem(2)->text(), "Zona Prior.");
    EXPECT_EQ(grid->item(0, 0)->text(), "Grande");
    EXPECT_EQ(grid->item(2, 1)->text(), "25");
    EXPECT_EQ(grid->item(2, 4)->text(), "C");
    EXPECT_FALSE(QFile::exists(kl::inProgramFolder("PercMinPriv.txt")));
    EXPECT_FALSE(QFile::exists(kl::inProgramFolder("tmpFiles.tx1")));
}

// While the download waits for its reply the window neither closes (its
// exit and confirm commands, its title-bar button) nor starts the download
// again: the reply reaches the window that asked for it.
TEST_F(PercMinCofNoteTest, TheWindowStaysWhileTheDownloadWaits) {
    costruisci();
    // The reply is held until the user has tried every command.
    std::promise<void> tentati;
    services.rescript(servicePath(), ScriptedReply::container({{"PercMinPriv.txt", {"#M#,#25#,#A#,#B#,#C#"}}})
                                         .heldUntil(tentati.get_future().share()));
    const QPointer<PercMinCofNote> p(&shown());
    Regia regia;
    regia.quando([this] { return !services.requests().isEmpty(); },
                 [p, &tentati] {
                     for (const char* comando : {"CmdAnnul", "CmdConfer", "CmdScarica"})
                         if (p) p->control<QPushButton>(QLatin1String(comando))->click();
                     if (p) p->close();
                     tentati.set_value();
                 });
    downloadUpdated();
    dialogs.verify();
    EXPECT_TRUE(regia.finita());
    ASSERT_TRUE(p);
    EXPECT_FALSE(p->isUnloaded());
    EXPECT_EQ(services.requests().size(), 1);
    EXPECT_EQ(list(), (QStringList{"", "25"}));
    p->control<QPushButton>(QLatin1String("CmdAnnul"))->click();
    EXPECT_TRUE(p->isUnloaded());
}

TEST_F(PercMinCofNoteTest, EachRefusalWithItsMessage) {
    costruisci();
    const QString servizio = servicePath().mid(1);
    const QString failure =
        "Si è verificato un errore. Non sarà possibile proseguire\r\nVerranno ora fornite "
        "uleriori informazioni.";
    ScriptedReply refusalPage = ScriptedReply::serverErrorPage(500);
    refusalPage.body = "<html><body>ERRORE: servizio non disponibile</body></html>";
    const struct {
        const char* name;
        ScriptedReply reply;
        std::function<void()> expect;
    } cases[] = {
        {"a refusal in small letters", ScriptedReply::text("errore: dimensione sconosciuta"),
         [&] {
             dialogs.expectMessage(failure)
                 .withIcon(kl::Icon::Critical)
                 .withTitle("Gestione della percentuale minima di cofinanziamento.");
             dialogs.expectMessageContaining("Operazione non riuscita (servizio: " + servizio + ")")
                 .withTitle("Errore restituito dal Server");
         }},
        {"an error page with a refusal", refusalPage,
         [&] {
             dialogs.expectMessage(failure);
             dialogs.expectMessageContaining("Si è verificato un errore sul server").withTitle("ERRORE");
         }},
        // A page that refuses nothing is taken as a container, one without
        // the file.
        {"an error page", ScriptedReply::serverErrorPage(500),
         [&] { dialogs.expectMessageContaining("Si è verificato un errore in fase di scarico delle percentuali"); }},
        {"an incomplete reply", ScriptedReply::dropped("PercMinPriv.txt\r\n#M#,#25#,##,##,##\r\n\r\n"),
         [&] {
             dialogs.expectMessageContaining("Si è verificato un errore in trasmissione")
                 .withTitle("Errore di trasmissione");
             dialogs.expectMessage(
                 "A causa di un errore nella risposta del server non è possibile effettuare lo "
                 "scarico dei dati");
         }},
        {"an empty reply", ScriptedReply::text(""),
         [&] {
             dialogs.expectMessage(
                 "A causa di un errore nella risposta del server non è possibile effettuare lo "
                 "scarico dei dati");
         }},
        {"a container without the file", ScriptedReply::container({{"altro.txt", {"#1#"}}}),
         [&] {
             dialogs.expectMessageContaining("Si è verificato un errore in fase di scarico delle percentuali")
                 .withTitle("Errore nello scarico dati Percentuali Minime");
         }},
        {"a percentage that is no number", ScriptedReply::container({{"PercMinPriv.txt", {"#M#,#venti#,##,##,##"}}}),
         [&] { dialogs.expectMessageContaining("Il file PercMinPriv.txt scaricato non è leggibile"); }},
    };
    shown();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        services.rescript(servicePath(), c.reply);
        download(kl::Answer::Yes, c.expect);
        dialogs.verify();
        // The list keeps the current percentage alone.
        EXPECT_EQ(list(), QStringList{"20"});
    }
    // Answering No downloads nothing.
    services.clearRequests();
    download(kl::Answer::No);
    EXPECT_TRUE(services.requests().isEmpty());
}

TEST_F(PercMinCofNoteTest, TheDebugCommandLineChoosesTheTestDatabase) {
    costruisci();
    const QString testPath =
        QUrl(program.setting("scaricoTEST", "PERC_MIN_PRIVtest")).path().replace("KL5500test", "KL5500B");
    services.rescript(testPath, ScriptedReply::container({{"PercMinPriv.txt", {"#M#,#30#,##,##,##"}}}));
    g_ModoEsecuzione = "DEBUG";
    kl::setRawCommandLine("debug");
    shown();
    // Only the exact command line asks: here production is asked.
    reply({"#M#,#25#,##,##,##"});
    downloadUpdated();
    EXPECT_EQ(list(), (QStringList{"", "25"}));
    kl::setRawCommandLine("DEBUG");
    download(kl::Answer::Yes, [this] {
        dialogs.expectInputBox("Da quale DB vuoi scaricare i dati?")
            .withTitle("Scelta DB Produzione o test")
            .answer("b");
        dialogs.expectMessage("L'elenco delle percentuali minime è stato aggiornato.");
    });
    dialogs.verify();
    EXPECT_EQ(list(), (QStringList{"", "30"}));
    EXPECT_EQ(services.requests().last().servicePath, testPath.toLatin1());
}

TEST_F(PercMinCofNoteTest, TheConfirmationChecks) {
    costruisci();
    struct Case {
        QString chosen;
        QString note;
        QString message;  // empty: closes
        QString stored;   // the record's percentage and note after it
    };
    const Case cases[] = {
        {"20", "", "", "20|"},  // nothing changed
        {"25", "", "La percentuale minima è stata modificata, occorre compilare il campo Note.", "20|"},
        {"25", "verificata", "", "25|verificata"},  // higher, with its note
        {"10", "verificata", "", "10|verificata"},  // lower, with its note
        {"", "nota",
         "E' possibile compilare il campo note solo se viene indicata una percentuale minima. "
         "Selezionare una percentuale inferiore a quella prevista in istruttoria oppure rimuovere le note",
         "20|"},
        {"", "", "", "|"},  // the empty entry: written back empty
    };
    for (const Case& k : cases) {
        SCOPED_TRACE((k.chosen + "/" + k.note).toStdString());
        g_DatiPercMin.PercMinPrivato = "20";
        g_DatiPercMin.NotePercMin = "";
        shown();
        auto* combo = w<QComboBox>("cmbPerc");
        combo->clear();
        combo->addItems({"", "10", "20", "25"});
        combo->setCurrentText(k.chosen);
        if (k.chosen.isEmpty()) combo->setCurrentIndex(0);
        w<QLineEdit>("txtNotePercMinPriv")->setText(k.note);
        if (!k.message.isEmpty()) dialogs.expectMessage(k.message).withTitle("Dati incoerenti.");
        w<QPushButton>("CmdConfer")->click();
        dialogs.verify();
        EXPECT_EQ(PercMinCofNote::isLoaded(), !k.message.isEmpty());
        EXPECT_EQ(g_DatiPercMin.PercMinPrivato + "|" + g_DatiPercMin.NotePercMin, k.stored);
        if (PercMinCofNote::isLoaded()) PercMinCofNote::instance().unload();
    }
    // The approved percentage kept with a note.
    g_DatiPercMin.PercMinPrivato = "25";
    shown();
    w<QComboBox>("cmbPerc")->clear();
    w<QComboBox>("cmbPerc")->addItem("20");
    w<QLineEdit>("txtNotePercMinPriv")->setText("nota");
    dialogs.expectMessageContaining("maggiore di quella approvata.\r\nSelezionare").withTitle("Dati incoerenti.");
    w<QPushButton>("CmdConfer")->click();
    // A transmitted final report leaves only the cancel.
    PercMinCofNote::instance().unload();
    g_RendicontoTrasmesso = true;
    shown();
    EXPECT_FALSE(w("LblMsg")->isHidden());
    EXPECT_FALSE(w("CmdConfer")->isEnabled());
    EXPECT_FALSE(w("CmdScarica")->isEnabled());
    g_RendicontoTrasmesso = false;
}

// The companies' window opens the percentage window and writes the stage-60
// percentage and note only for an allowed, changed value.
TEST_F(PercMinCofNoteTest, TheCompaniesWindowWritesTheStage60Percentage) {
    costruisci();
    for (int stato : {18, 60})
        sql(QStringLiteral("INSERT INTO AziendeCorsi (IdAttivita, NumPratica, AnnGest, AzIpAddress, AzCodice, "
                           "AzGruppoOperatore, AzCodOperatore, AzCompSubCodice, StatoAvanzamento, AzCompDenominazione, "
                           "NumAllievi, PercMinPrivato, Dimensioni, NotePercMin) VALUES (1001, '2009/1234', '2009', "
                           "'10.0.0.1', 5, 'B', 9005, 0, %1, 'Ristorante', 12, 20, 'M', '')")
                .arg(stato));
    sql("INSERT INTO AziendeCorsiDichiarazioni_Provvi (IdAttivita, AnnoSolare, Quadrimestre, AzIpAddress, AzCodice, "
        "AzCompSubCodice, NumAllievi) VALUES (1001, '0', 60, '10.0.0.1', 5, 0, 3)");
    reply({"#M#,#20#,##,##,##", "#M#,#30#,##,##,##"});
    DichiarazioneCostiAziAll& a = DichiarazioneCostiAziAll::instance();
    a.showModeless();
    const auto stage60 = [this] {
        return rows("SELECT PercMinPrivato, NotePercMin FROM AziendeCorsi WHERE StatoAvanzamento = 60").join(";") +
               "/" + rows("SELECT PercMinPrivato, NotePercMin FROM AziendeCorsi60_Provvi").join(";");
    };
    // The window opened, the user's side run while it is up, `after`
    // scripting what follows its closing.
    const auto openWindow = [&](std::function<void()> user, const std::function<void()>& after = {}) {
        QTimer::singleShot(0, std::move(user));
        dialogs.expectMessageContaining("Accedere alla scheda per la modifica della percentuale minima")
            .withTitle("gestione percentuale minima privata")
            .answer(kl::Answer::Yes);
        if (after) after();
        a.control<QPushButton>("cmdModPercMin")->click();
    };

    // Confirmed unchanged: nothing written, nothing said.
    openWindow([] { w<QPushButton>("CmdConfer")->click(); });
    dialogs.verify();

    EXPECT_EQ(g_ParametriPercMinPriv,
              "?annogestione=2009&direttiva=60&asse=D&misura=3&azione=1&codpercorso=1&"
              "dimimpresa=M&percminist=20");
    EXPECT_EQ(stage60(), "20|/20|");

    // An allowed value with its note: written at once.
    openWindow(
        [] {
            w<QPushButton>("CmdScarica")->click();
            w<QComboBox>("cmbPerc")->setCurrentText("30");
            w<QLineEdit>("txtNotePercMinPriv")->setText("accertata");
            w<QPushButton>("CmdConfer")->click();
        },
        [this] {
            dialogs.expectMessageContaining("Procedere con lo scarico").answer(kl::Answer::Yes);
            dialogs.expectMessage("L'elenco delle percentuali minime è stato aggiornato.");
            dialogs
                .expectMessage(
                    "Per l'attività selezionata dovranno essere rieseguiti i controlli di coerenza dei dati "
                    "inseriti")
                .withTitle("Salvataggio parziale.");
        });
    dialogs.verify();
    EXPECT_EQ(stage60(), "30|accertata/30|accertata");
    EXPECT_EQ(a.control<QLabel>("lblPercMinCof")->text(), "30");
    EXPECT_EQ(a.control<QLabel>("lblPercMinNote")->text(), "accertata");

    // A value the checks refuse, then cancelled: nothing written.
    openWindow(
        [] {
            w<QComboBox>("cmbPerc")->addItem("45");
            w<QComboBox>("cmbPerc")->setCurrentText("45");
            w<QLineEdit>("txtNotePercMinPriv")->clear();
            w<QPushButton>("CmdConfer")->click();
            w<QPushButton>("CmdAnnul")->click();
        },
        [this] { dialogs.expectMessageContaining("occorre compilare il campo Note."); });
    dialogs.verify();
    EXPECT_EQ(stage60(), "30|accertata/30|accertata");

    // Refused while the CIF recalculation is in force.
    g_AziCommDaSez1 = true;
    dialogs.expectMessage("E' stato effettuato il ricalcolo CIF, opzione non disponibile.");
    a.control<QPushButton>("cmdModPercMin")->click();
    dialogs.verify();
}

// A stage-60 row that holds no percentage and no note: the choice confirmed
// over it is written, not dropped unsaid.
TEST_F(PercMinCofNoteTest, AChoiceOverAnEmptyStage60RowIsWritten) {
    costruisci();
    for (int stato : {18, 60})
        sql(QStringLiteral("INSERT INTO AziendeCorsi (IdAttivita, NumPratica, AnnGest, AzIpAddress, AzCodice, "
                           "AzGruppoOperatore, AzCodOperatore, AzCompSubCodice, StatoAvanzamento, AzCompDenominazione, "
                           "NumAllievi, PercMinPrivato, Dimensioni) VALUES (1001, '2009/1234', '2009', '10.0.0.1', 5, "
                           "'B', 9005, 0, %1, 'Ristorante', 12, %2, 'M')")
                .arg(stato)
                .arg(stato == 18 ? "20" : "Null"));
    sql("INSERT INTO AziendeCorsiDichiarazioni_Provvi (IdAttivita, AnnoSolare, Quadrimestre, AzIpAddress, AzCodice, "
        "AzCompSubCodice, NumAllievi) VALUES (1001, '0', 60, '10.0.0.1', 5, 0, 3)");
    DichiarazioneCostiAziAll& a = DichiarazioneCostiAziAll::instance();
    a.showModeless();
    QTimer::singleShot(0, [] {
        w<QComboBox>("cmbPerc")->addItem("30");
        w<QComboBox>("cmbPerc")->setCurrentText("30");
        w<QLineEdit>("txtNotePercMinPriv")->setText("accertata");
        w<QPushButton>("CmdConfer")->click();
    });
    dialogs.expectMessageContaining("Accedere alla scheda").answer(kl::Answer::Yes);
    dialogs.expectMessageContaining("dovranno essere rieseguiti i controlli").withTitle("Salvataggio parziale.");
    a.control<QPushButton>("cmdModPercMin")->click();
    dialogs.verify();
    EXPECT_EQ(rows("SELECT PercMinPrivato, NotePercMin FROM AziendeCorsi WHERE StatoAvanzamento = 60"),
              QStringList{"30|accertata"});
}

// A percentage of the reply is a whole number from 0 to 100 with a point as
// decimal separator: "10.0" is 10, never 100; any other form is named in
// the box, the list and both databases stay as they were.
TEST_F(PercMinCofNoteTest, APercentageIsReadWithAPointAsDecimalSeparator) {
    costruisci();
    shown();
    const auto illeggibile = [](const QString& mostrato, const QString& motivo) {
        return "Il file PercMinPriv.txt scaricato non è leggibile: il campo percentuale minima del servizio "
               "PERC_MIN_PRIV riporta \"" +
               mostrato + "\", che " + motivo;
    };
    const QString intera = "non è una percentuale intera da 0 a 100";
    const struct {
        const char* nome;
        QByteArray percentuale;
        QString messaggio;
    } casi[] = {
        {"a decimal", "7.5", illeggibile("7.5", intera)},
        {"a decimal comma", "10,0", illeggibile("10,0", intera)},
        {"past 100", "150", illeggibile("150", intera)},
        {"negative", "-5", illeggibile("-5", intera)},
        {"19 digits", "1234567890123456789", illeggibile("1234567890123456789", intera)},
        {"an exponent", "1e1", illeggibile("1e1", intera)},
        {"empty", "", illeggibile("", "è vuoto")},
        {"a word", "dieci", illeggibile("dieci", intera)},
        {"10,000 characters", QByteArray(10000, '1'), illeggibile(QString(40, u'1') + "...", intera)},
        {"NUL", QByteArray("10\0", 3), illeggibile("10?", intera)},
        {"not UTF-8", "1\xff", illeggibile("1\u00ff", intera)},
    };
    const QString prima = immagineDueDatabase();
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        reply({"#P#,#10#,##,##,##", "#M#,#" + c.percentuale + "#,##,##,##"});
        download(kl::Answer::Yes, [&] {
            dialogs.expectMessage(c.messaggio)
                .withTitle("Errore nello scarico dati Percentuali Minime")
                .withIcon(kl::Icon::Critical);
        });
        dialogs.verify();
        EXPECT_EQ(list(), QStringList{"20"});
        EXPECT_EQ(immagineDueDatabase(), prima);
    }
    // The sound forms, each as the number it writes.
    reply({"#P#,#10.0#,##,##,##", "#M#,#1.00#,##,##,##", "#G#,#025#,##,##,##", "#Y#,#100#,##,##,##"});
    downloadUpdated();
    dialogs.verify();
    EXPECT_EQ(PercentualiScaricate(), (QList<qint16>{1, 10, 25, 100}));
}

}  // namespace
