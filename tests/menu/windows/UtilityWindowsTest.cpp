#include "ChecksFixture.h"
#include "core/EmailCheck.h"
#include "core/Globals.h"
#include "core/cFileINI.h"
#include "menu/AssistanceMail.h"
#include "menu/AssistanceRequest.h"
#include "menu/windows/Browser.h"
#include "menu/windows/frmBackup.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Database.h"
#include "platform/ini/IniFile.h"
#include "platform/ini/SettingsStore.h"
#include "platform/sys/DesktopOpen.h"
#include "platform/ui/widgets/Forms.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QUrl>
#include <QUrlQuery>

namespace {

class PageRecorder : public QObject {
    Q_OBJECT
public:
    QList<QUrl> pages;
public slots:
    void open(const QUrl& url) { pages << url; }
};

// The fixture dossier, KL5500.ini as the shared INI file, a settings store
// of its own.
class UtilityWindowsTest : public ChecksFixture {
protected:
    UtilityWindowsTest() { kl::setSettingsFolder(settings.path()); }
    ~UtilityWindowsTest() override {
        kl::Forms::unloadAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        g_cFileINI = cFileINI();
        kl::setSettingsFolder(QString());
        QDesktopServices::unsetUrlHandler("https");
        kl::setDesktopLauncher({});
        g_FileZipAssistenza.clear();
        g_ParametriAssistenza.clear();
        g_NomeMdb.clear();
        g_PathMdb.clear();
    }
    static QString mittenteDellaPagina(const QUrl& pagina) {
        return QUrlQuery(pagina).queryItemValue("fr", QUrl::FullyDecoded);
    }
    void buildProgram() {
        build();
        g_cFileINI.setNomeFile(program.iniPath());
        g_NomeMdb = "KL5500.mdb";
        g_PathMdb = g_dbKL5500->name();
    }
    QString fileBackup() const { return kl::IniFile(program.iniPath()).read("BaseDati", "FileBackup", "<assente>"); }
    template <class T = QWidget>
    T* c(kl::Window& w, const char* name) {
        return w.control<T>(QLatin1String(name));
    }

    TempFolder settings;
};

TEST_F(UtilityWindowsTest, TheBackupWindowWorksOnTheClosedDatabaseAndReopensTheSameHandle) {
    buildProgram();
    const std::shared_ptr<kl::Database> handle = g_dbKL5500;
    frmBackup& w = frmBackup::instance();
    EXPECT_FALSE(g_dbKL5500->isOpen());
    EXPECT_EQ(c<QLineEdit>(w, "txtFileBak")->text(), "") << "first use: nothing proposed";

    const QString archivio = folder.path() + "/copia.zip";
    c<QLineEdit>(w, "txtFileBak")->setText(archivio);
    dialogs.expectMessage("Backup eseguito con successo.").withIcon(kl::Icon::Information);
    c<QPushButton>(w, "cmdConfermaBak")->click();
    EXPECT_EQ(fileBackup(), archivio);
    EXPECT_TRUE(QFile::exists(archivio));

    c<QTabWidget>(w, "SSTab1")->setCurrentIndex(1);
    EXPECT_EQ(c<QLineEdit>(w, "txtFileZip")->text(), archivio);

    // An archive that is not a backup: refused, the database stays.
    const QString altro = folder.path() + "/altro.zip";
    QFile f(altro);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("non è un archivio");
    f.close();
    c<QLineEdit>(w, "txtFileZip")->setText(altro);
    dialogs.expectMessage("Recupero fallito").withIcon(kl::Icon::Critical);
    c<QPushButton>(w, "cmdConfermaZip")->click();

    c<QLineEdit>(w, "txtFileZip")->setText(archivio);
    c<QRadioButton>(w, "optAll")->setChecked(true);
    dialogs.expectMessage("Recupero eseguito con successo");
    c<QPushButton>(w, "cmdConfermaZip")->click();
    EXPECT_TRUE(QFile::exists(g_PathApp + "BackupDB/KL5500.mdb"));
    dialogs.verify();

    c<QPushButton>(w, "CmdEsci_1")->click();
    EXPECT_EQ(g_dbKL5500, handle);
    EXPECT_TRUE(g_dbKL5500->isOpen());
    EXPECT_EQ(kl::CLng(g_dbKL5500->openRecordset("SELECT Count(*) FROM Corsi")->field(0)), 3);

    // The next opening proposes the last good name.
    frmBackup& di_nuovo = frmBackup::instance();
    EXPECT_EQ(c<QLineEdit>(di_nuovo, "txtFileBak")->text(), archivio);
    di_nuovo.unload();
    EXPECT_TRUE(g_dbKL5500->isOpen());
}

// The assistance window open beside the backup window takes no request
// while the backup window works on the closed database: the restore then
// finds its file free, and closing the backup window gives the request back.
TEST_F(UtilityWindowsTest, WithTheBackupWindowOpenTheAssistanceRequestLeavesTheDatabaseClosed) {
    buildProgram();
    SalvaMittenteAssistenza("ufficio@ente.example");
    g_cnVX7310->close();
    PageRecorder recorder;
    QDesktopServices::setUrlHandler("https", &recorder, "open");
    Browser& assistenza = Browser::instance();
    assistenza.showModeless();
    frmBackup& w = frmBackup::instance();
    const QString archivio = folder.path() + "/copia.zip";
    c<QLineEdit>(w, "txtFileBak")->setText(archivio);
    dialogs.expectMessage("Backup eseguito con successo.");
    c<QPushButton>(w, "cmdConfermaBak")->click();

    c<QPushButton>(assistenza, "Command2")->click();
    EXPECT_FALSE(g_dbKL5500->isOpen());
    EXPECT_TRUE(g_FileZipAssistenza.isEmpty());
    EXPECT_TRUE(recorder.pages.isEmpty());

    c<QTabWidget>(w, "SSTab1")->setCurrentIndex(1);
    c<QLineEdit>(w, "txtFileZip")->setText(archivio);
    dialogs.expectMessage("Recupero eseguito con successo").withIcon(kl::Icon::Information);
    c<QPushButton>(w, "cmdConfermaZip")->click();
    dialogs.verify();
    c<QPushButton>(w, "CmdEsci_1")->click();
    EXPECT_TRUE(g_dbKL5500->isOpen());

    c<QPushButton>(assistenza, "Command2")->click();
    EXPECT_TRUE(g_dbKL5500->isOpen());
    EXPECT_EQ(recorder.pages.size(), 1);
}

// The confirm and exit buttons of both tabs are pictures; the exit buttons
// and the two file labels are control arrays (CmdEsci 0 and 1, Label1 0
// and 2).
TEST_F(UtilityWindowsTest, TheBackupWindowsButtonsArePictures) {
    buildProgram();
    frmBackup& w = frmBackup::instance();
    const QMap<int, QPushButton*> esci = w.controlArray<QPushButton>("CmdEsci");
    EXPECT_EQ(esci.keys(), (QList<int>{0, 1}));
    EXPECT_EQ(w.controlArray<QLabel>("Label1").keys(), (QList<int>{0, 2}));
    EXPECT_EQ(w.control<QLabel>("Label1", 2)->text(), "File .zip da ripristinare:");
    for (QPushButton* b :
         {c<QPushButton>(w, "cmdConfermaBak"), c<QPushButton>(w, "cmdConfermaZip"), esci[0], esci[1]}) {
        EXPECT_FALSE(b->icon().isNull()) << b->objectName().toStdString();
        EXPECT_TRUE(b->text().isEmpty()) << b->objectName().toStdString();
    }
    w.unload();
}

TEST_F(UtilityWindowsTest, AFailedBackupForgetsTheNameAndAnEmptyNameIsRefused) {
    buildProgram();
    frmBackup& w = frmBackup::instance();
    dialogs.expectMessage("Selezionare prima un nome per l'Archivio di Backup.").withTitle("Errore");
    c<QPushButton>(w, "cmdConfermaBak")->click();

    c<QLineEdit>(w, "txtFileBak")->setText(folder.path() + "/manca/copia.zip");
    dialogs.expectMessage("Backup fallito").withIcon(kl::Icon::Critical);
    c<QPushButton>(w, "cmdConfermaBak")->click();
    EXPECT_EQ(fileBackup(), "");
    w.unload();
    EXPECT_TRUE(g_dbKL5500->isOpen());
}

TEST_F(UtilityWindowsTest, TheAssistanceRequestWithoutTheReceiptsDatabaseReopensTheMainOne) {
    buildProgram();
    SalvaMittenteAssistenza("ufficio@ente.example");
    g_cnVX7310->close();
    g_PathMdbVX7310 = folder.path() + "/assente/TenutaDoc.mdb";
    Browser& w = Browser::instance();
    dialogs
        .expectMessage(
            "Attenzione: altri utenti sono connessi alla base dati di VX7310.\r\nDurante l'elaborazione "
            "dei dati da trasmettere nessuna altra postazione deve essere connessa.\r\nChiudere tutti gli "
            "accessi da VX7310 e ritentare l'operazione.")
        .withTitle("VX7310 - Elaborazione Dati.")
        .withIcon(kl::Icon::Information);
    c<QPushButton>(w, "Command2")->click();
    dialogs.verify();
    EXPECT_TRUE(g_dbKL5500->isOpen());
    EXPECT_TRUE(g_FileZipAssistenza.isEmpty());
    EXPECT_EQ(c<QLabel>(w, "Label1")->text(),
              "Verifica che la connessione a internet sia attiva e premi il pulsante LogIn");
}

// The main database closed for the archive may fail to open again (its file
// gone, or held by another copy of the program): the failure is shown and
// the program goes on, and a later request opens it again.
TEST_F(UtilityWindowsTest, AMainDatabaseThatCannotBeReopenedIsToldAndTriedAgainLater) {
    buildProgram();
    SalvaMittenteAssistenza("ufficio@ente.example");
    g_cnVX7310->close();
    PageRecorder recorder;
    QDesktopServices::setUrlHandler("https", &recorder, "open");
    const QString mdb = g_dbKL5500->name();
    ASSERT_TRUE(QFile::rename(mdb, mdb + ".altrove"));
    dialogs.expectMessageContaining("Errore 3024\r\n").withTitle("Errore").withIcon(kl::Icon::Critical);
    dialogs.expectMessageContaining("Errore\r\n").withTitle("Errore").withIcon(kl::Icon::Critical);
    c<QPushButton>(Browser::instance(), "Command2")->click();
    dialogs.verify();
    EXPECT_FALSE(g_dbKL5500->isOpen());
    EXPECT_FALSE(Browser::isLoaded()) << "the failed archive closes the window";
    EXPECT_TRUE(recorder.pages.isEmpty());

    ASSERT_TRUE(QFile::rename(mdb + ".altrove", mdb));
    c<QPushButton>(Browser::instance(), "Command2")->click();
    EXPECT_TRUE(g_dbKL5500->isOpen());
    EXPECT_EQ(recorder.pages.size(), 1);
}

TEST_F(UtilityWindowsTest, TheAssistanceRequestMakesTheArchiveAndOpensTheForm) {
    buildProgram();
    SalvaMittenteAssistenza("ufficio@ente.example");
    g_cnVX7310->close();
    PageRecorder recorder;
    QDesktopServices::setUrlHandler("https", &recorder, "open");
    Browser& w = Browser::instance();
    c<QPushButton>(w, "Command2")->click();
    EXPECT_TRUE(g_dbKL5500->isOpen());
    ASSERT_FALSE(g_FileZipAssistenza.isEmpty());
    EXPECT_TRUE(QFile::exists(g_FileZipAssistenza));
    ASSERT_EQ(recorder.pages.size(), 1);
    EXPECT_EQ(recorder.pages.front().path(), "/cgi-bin/fp/upload/form_allegato_bin_upload.cgi");
    EXPECT_TRUE(c<QLabel>(w, "lblArchivio")->text().contains(g_FileZipAssistenza));
    EXPECT_EQ(c<QLabel>(w, "Label1")->text(), "Collegamento effettuato");
}

// The form names its sender: with no address of the user's own the request
// asks for one first, checks it as the options window does and keeps it;
// nothing else is done until one is given.
TEST_F(UtilityWindowsTest, WithoutASenderTheAssistanceRequestAsksForOneFirst) {
    buildProgram();
    g_cnVX7310->close();
    PageRecorder recorder;
    QDesktopServices::setUrlHandler("https", &recorder, "open");
    Browser& w = Browser::instance();
    const QString domanda = "Indicare l'indirizzo e-mail al quale l'assistenza risponderà:";

    dialogs.expectInputBox(domanda).withTitle("Richiesta Assistenza").answer(QString());
    c<QPushButton>(w, "Command2")->click();
    dialogs.verify();
    dialogs.expectInputBox(domanda).answer("ufficio @ente.example");
    dialogs.expectMessage(*PrimaRegolaEmailViolata("ufficio @ente.example"))
        .withTitle("Indirizzo e-mail")
        .withIcon(kl::Icon::Information);
    c<QPushButton>(w, "Command2")->click();
    dialogs.verify();
    EXPECT_TRUE(g_FileZipAssistenza.isEmpty());
    EXPECT_TRUE(recorder.pages.isEmpty());
    EXPECT_EQ(MittenteAssistenza(), "Indirizzo e-mail...");

    dialogs.expectInputBox(domanda).answer("ufficio@ente.example");
    c<QPushButton>(w, "Command2")->click();
    dialogs.verify();
    ASSERT_EQ(recorder.pages.size(), 1);
    EXPECT_EQ(mittenteDellaPagina(recorder.pages[0]), "ufficio@ente.example");
    EXPECT_EQ(MittenteAssistenza(), "ufficio@ente.example");
    // Kept: the next request asks nothing.
    c<QPushButton>(w, "Command2")->click();
    dialogs.verify();
    ASSERT_EQ(recorder.pages.size(), 2);
    EXPECT_EQ(mittenteDellaPagina(recorder.pages[1]), "ufficio@ente.example");
}

// Where no browser can be launched the request is not left silent: the user
// is given the form's address and the archive to attach.
TEST_F(UtilityWindowsTest, WithoutABrowserTheFormsAddressAndTheArchiveAreTold) {
    buildProgram();
    SalvaMittenteAssistenza("ufficio@ente.example");
    g_cnVX7310->close();
    QList<QUrl> tentati;
    kl::setDesktopLauncher([&tentati](const QUrl& url) {
        tentati << url;
        return false;
    });
    Browser& w = Browser::instance();
    dialogs.expectMessageContaining("Non è stato possibile aprire un browser con il modulo di richiesta di assistenza.")
        .withTitle("Richiesta Assistenza")
        .withIcon(kl::Icon::Exclamation);
    c<QPushButton>(w, "Command2")->click();
    dialogs.verify();
    ASSERT_EQ(tentati.size(), 1);
    ASSERT_FALSE(g_FileZipAssistenza.isEmpty());
    EXPECT_TRUE(QFile::exists(g_FileZipAssistenza));
    ASSERT_FALSE(dialogs.shown().empty());
    EXPECT_EQ(dialogs.shown().back().text,
              "Non è stato possibile aprire un browser con il modulo di richiesta di assistenza.\r\n"
              "Aprire con un browser l'indirizzo:\r\n" +
                  IndirizzoPaginaRichiesta() + "\r\ne allegare alla richiesta l'archivio delle basi dati:\r\n" +
                  g_FileZipAssistenza);
    EXPECT_EQ(QUrl(IndirizzoPaginaRichiesta()), tentati[0]);
    EXPECT_TRUE(c<QLabel>(w, "lblArchivio")->text().contains(g_FileZipAssistenza));
    EXPECT_EQ(c<QLabel>(w, "Label1")->text(), "Browser non disponibile");
}

}  // namespace

#include "UtilityWindowsTest.moc"
