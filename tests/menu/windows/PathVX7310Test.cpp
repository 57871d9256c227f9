#include "ChecksFixture.h"
#include "core/Globals.h"
#include "core/MessageLines.h"
#include "core/ReceiptsPathWindow.h"
#include "core/WorkingContextLoad.h"
#include "core/cFileINI.h"
#include "menu/windows/MenuWindows.h"
#include "menu/windows/PathVX7310.h"
#include "platform/base/EndProgram.h"
#include "platform/db/Database.h"
#include "platform/ini/IniFile.h"
#include "platform/ui/widgets/Forms.h"

#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace {

// The fixture dossier on the current structure, KL5500.ini as the shared
// INI file, the receipts connection closed as the window expects it.
class PathVX7310Test : public ChecksFixture {
protected:
    PathVX7310Test() { RegistraFinestreMenu(); }
    ~PathVX7310Test() override {
        kl::Forms::unloadAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ImpostaFinestraPercorsoVX7310({});
        g_cFileINI = cFileINI();
        g_Provenienza.clear();
    }
    void buildProgram() {
        build();
        g_cnVX7310->close();
        g_cnVX7310.reset();
        g_cFileINI.setNomeFile(program.iniPath());
    }
    QString stored() const {
        return kl::IniFile(program.iniPath()).read("DATABASE ESTERNI", "MDB_VX7310", "<assente>");
    }
    void store(const QString& path) { kl::IniFile(program.iniPath()).write("DATABASE ESTERNI", "MDB_VX7310", path); }
    QString receipts() const { return program.receiptsDatabasePath(); }
    // A copy of the receipts database changed by `sql`.
    QString changedCopy(const QString& name, const QString& sql) {
        const QString copy = folder.filePath(name);
        EXPECT_TRUE(QFile::copy(receipts(), copy));
        auto db = kl::Database::open(copy, kl::OpenOptions::sharedWith(program.receiptsPassword()));
        db->execute(sql, kl::FailOnError);
        db->close();
        return copy;
    }
    static PathVX7310& w() { return PathVX7310::instance(); }
    static void click(const char* name) { w().control<QPushButton>(name)->click(); }
    static QString label() { return w().control<QLabel>("lblSelezFile")->text(); }
    QString versionMessage(const QString& path) const {
        return righeMessaggio(
            {"la base dati presente in ", path, "non è relativa alla versione aggiornata dell'applicativo VX7310 ",
             "E' necessario effettuare l'aggiornamento dell'applicativo VX7310", "ed eseguirlo almeno una volta."});
    }
    QString closeQuestion() const {
        return righeMessaggio({"Non è stato impostato un percorso valido per il file TenutaDoc.mdb",
                               "Se l'applicativo VX7310 non è presente su questo PC è necessario effettuare una "
                               "copia del file TenutaDoc.mdb.",
                               "In questo caso suggeriamo di posizionare la copia della base dati all'interno della "
                               "cartella di installazione.",
                               program.folder(), "e selezionarla al prossimo avvio dell'applicativo.",
                               "Confermando l'uscita l'applicativo verrà terminato. "});
    }
};

TEST_F(PathVX7310Test, LayoutAndLoad) {
    buildProgram();
    g_PathMdbVX7310.clear();
    EXPECT_EQ(w().windowTitle(), "Impostazione Base Dati Giustificativi.");
    EXPECT_EQ(w().size(), QSize(512, 188));
    EXPECT_EQ(label(), "nessuno");
    EXPECT_FALSE(w().windowFlags() & Qt::WindowCloseButtonHint);
    for (const char* b : {"cmdSelezFile", "cmdHelp", "cmdConferma", "CmdEsci"})
        EXPECT_FALSE(w().control<QPushButton>(b)->icon().isNull()) << b;
    EXPECT_EQ(w().control<QLabel>("Label2")->text(), "Conferma (Esci)");
    w().unload();
    g_PathMdbVX7310 = receipts();
    EXPECT_EQ(label(), receipts());
}

TEST_F(PathVX7310Test, TheContextLoadGoesOnAtOnceWithAValidStoredPath) {
    buildProgram();
    ImpostaPreselezioni();
    EXPECT_FALSE(PathVX7310::isLoaded());
    EXPECT_EQ(g_PathMdbVX7310, receipts());
    EXPECT_EQ(g_cnVX7310, nullptr);
}

TEST_F(PathVX7310Test, TheContextLoadWaitsForAVerifiedPath) {
    buildProgram();
    const QString manca = folder.filePath("Spostato/TenutaDoc.mdb");
    store(manca);
    dialogs.expectMessageContaining("non è corretto oppure il file è stato rimosso.")
        .withTitle("Connessione alla base dati di VX7310");
    // The user first picks a database of an older version, then the right one.
    const QString vecchia = changedCopy("Vecchia.mdb", "UPDATE Installazione SET Versione = 358");
    QTimer::singleShot(0, [&] {
        dialogs.expectOpenFile("Seleziona il file contenente i dati dei giustificativi").answer(vecchia);
        click("cmdSelezFile");
        dialogs.expectMessage(versionMessage(vecchia)).withTitle("Verifica dati VX7310");
        click("cmdConferma");
        EXPECT_TRUE(PathVX7310::isLoaded());
        dialogs.expectOpenFile().answer(receipts());
        click("cmdSelezFile");
        click("cmdConferma");
    });
    ImpostaPreselezioni();
    EXPECT_FALSE(PathVX7310::isLoaded());
    EXPECT_EQ(g_PathMdbVX7310, receipts());
    EXPECT_EQ(stored(), receipts());
    EXPECT_EQ(dialogs.shown()[1].folder, folder.filePath("Spostato")) << "the dialog opens in the stored folder";
}

TEST_F(PathVX7310Test, LeavingWithoutAValidPathEndsTheProgramOnlyWhenConfirmed) {
    buildProgram();
    store(folder.filePath("Manca.mdb"));
    g_PathMdbVX7310 = folder.filePath("Manca.mdb");
    g_Provenienza = "IMPOSTA DA MAIN";
    EXPECT_EQ(label(), folder.filePath("Manca.mdb"));

    dialogs
        .expectMessage(righeMessaggio({"La base dati selezionata ", folder.filePath("Manca.mdb"),
                                       "non è piu' presente nel percorso indicato.", "Impostare il percorso corretto"}))
        .withIcon(kl::Icon::None);
    dialogs.expectMessage(closeQuestion())
        .withTitle("Chiudere l'applicativo?")
        .withButtons(kl::Buttons::YesNo)
        .withIcon(kl::Icon::None)
        .answer(kl::Answer::No);
    click("CmdEsci");
    EXPECT_TRUE(PathVX7310::isLoaded());

    store("");
    dialogs.expectMessage("Percorso base dati VX7310 non valido o non impostato.");
    dialogs.expectMessage(closeQuestion()).answer(kl::Answer::Yes);
    click("CmdEsci");
    EXPECT_TRUE(kl::programEnded());
}

TEST_F(PathVX7310Test, ConfirmingNothingOnlyWarns) {
    buildProgram();
    g_PathMdbVX7310.clear();
    g_Provenienza = "IMPOSTA DA MAIN";
    dialogs.expectOpenFile().answer("");  // cancelled: the label keeps "nessuno"
    click("cmdSelezFile");
    EXPECT_EQ(label(), "nessuno");
    dialogs
        .expectMessage(righeMessaggio({"Per poter utilizzare l'applicativo è necessario indicare il percorso del "
                                       "file TenutaDoc.mdb",
                                       "Se l'applicativo VX7310 non è presente su questo PC è necessario effettuare "
                                       "una copia del file TenutaDoc.mdb.",
                                       "In questo caso suggeriamo di posizionare la copia della base dati "
                                       "all'interno della cartella di installazione",
                                       program.folder()}))
        .withTitle("Collegamento alla base dati dei Giustificativi.")
        .withIcon(kl::Icon::Exclamation);
    click("cmdConferma");
    EXPECT_TRUE(PathVX7310::isLoaded());
}

TEST_F(PathVX7310Test, ARejectedChoiceIsForgottenWhenLeavingWithTheStoredValidPath) {
    buildProgram();
    g_Provenienza = "IMPOSTA DA MAIN";
    w();
    const QString senzaPratica = changedCopy("Altra.mdb", "UPDATE Corsi SET NumPratica = '2001/1'");
    dialogs.expectOpenFile().answer(senzaPratica);
    click("cmdSelezFile");
    dialogs.expectMessageContaining("non contiene corsi per la pratica 2009/1234");
    click("cmdConferma");
    EXPECT_EQ(g_PathMdbVX7310, senzaPratica);
    EXPECT_EQ(stored(), receipts());

    click("CmdEsci");  // the stored path is usable
    EXPECT_FALSE(PathVX7310::isLoaded());
    EXPECT_EQ(g_PathMdbVX7310, receipts());
    EXPECT_EQ(g_cnVX7310, nullptr);
}

TEST_F(PathVX7310Test, LeavingChecksTheStoredDatabaseItself) {
    buildProgram();
    g_Provenienza = "Selezion";
    w();
    struct Case {
        const char* name;
        const char* change;
        QStringList messages;
    };
    const QString nonAggiornata = "non risulta essere stata aggiornata.";
    const Case cases[] = {
        {"NoCourses.mdb", "UPDATE Corsi SET NumPratica = '2001/1'", {"non contiene corsi per la pratica 2009/1234"}},
        {"Old.mdb", "UPDATE Installazione SET Versione = 358", {"ed eseguirlo almeno una volta."}},
        {"NoPath.mdb", "UPDATE Corsi SET CodPercorso = Null", {nonAggiornata}},
        {"NoChoice.mdb", "UPDATE Operatore SET ForfaitCIF = Null", {"E' necessario operare la scelta da VX7310."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        store(changedCopy(c.name, c.change));
        for (const QString& m : c.messages) dialogs.expectMessageContaining(m);
        dialogs.expectMessage(closeQuestion()).answer(kl::Answer::No);
        click("CmdEsci");
        dialogs.verify();
        EXPECT_TRUE(PathVX7310::isLoaded());
        EXPECT_EQ(g_cnVX7310, nullptr);
    }
}

}  // namespace

namespace {

TEST_F(PathVX7310Test, EachOpenerWithAValidDatabase) {
    buildProgram();
    for (const char* tag : {"ImpostaPreselez", "IMPOSTA DA MAIN", "Selezion"}) {
        SCOPED_TRACE(tag);
        g_Provenienza = tag;
        const bool byItself = g_Provenienza == "ImpostaPreselez";
        QTimer::singleShot(0, [byItself] {
            if (byItself) return;  // closed at its activation
            EXPECT_TRUE(PathVX7310::isLoaded()) << "the other openers wait for the user";
            click("cmdConferma");
        });
        w().showModal();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(PathVX7310::isLoaded());
        EXPECT_EQ(g_cnVX7310, nullptr);
        EXPECT_EQ(stored(), receipts());
    }
}

TEST_F(PathVX7310Test, ClosingTheWindowByTheSystemIsLeavingIt) {
    buildProgram();
    store(folder.filePath("Manca.mdb"));
    g_Provenienza = "IMPOSTA DA MAIN";
    w();
    dialogs.expectMessageContaining("non è piu' presente nel percorso indicato.");
    dialogs.expectMessage(closeQuestion()).answer(kl::Answer::No);
    EXPECT_FALSE(w().close());
    EXPECT_TRUE(PathVX7310::isLoaded());
}

}  // namespace
