#include "menu/windows/frmBackup.h"

#include "ui_frmBackup.h"

#include "core/Globals.h"
#include "core/cFileINI.h"
#include "menu/DatabaseBackup.h"
#include "menu/windows/Browser.h"
#include "menu/windows/Immagini.h"
#include "menu/windows/Main.h"
#include "platform/base/AppError.h"
#include "platform/db/Database.h"
#include "platform/sys/LocalPath.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guarded.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>

namespace backup_window {

const QString kFiltro = QStringLiteral("Backup Predefinito (KL5500.zip)|KL5500.zip|WinZip File (*.zip)|*.zip");

cFileINI sezioneBaseDati() {
    cFileINI ini = g_cFileINI;
    ini.setSezione(QStringLiteral("BaseDati"));
    return ini;
}

// Restores the default pointer however the operation ends.
struct Clessidra {
    Clessidra() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~Clessidra() { QGuiApplication::restoreOverrideCursor(); }
};

}  // namespace backup_window

frmBackup::frmBackup() : ui(std::make_unique<Ui::frmBackup>()) {
    ui->setupUi(this);
    connect(ui->SSTab1, &QTabWidget::currentChanged, this,
            [this](int scheda) { kl::guarded([this, scheda] { cambioScheda(scheda); }); });
    on(ui->cmdSfogliaBak, &QPushButton::clicked, [this] { sfoglia(true); });
    on(ui->cmdSfogliaZip, &QPushButton::clicked, [this] { sfoglia(false); });
    on(ui->cmdConfermaBak, &QPushButton::clicked, [this] { confermaBackup(); });
    on(ui->cmdConfermaZip, &QPushButton::clicked, [this] { confermaRipristino(); });
    for (QPushButton* esci : {ui->CmdEsci_0, ui->CmdEsci_1}) on(esci, &QPushButton::clicked, [this] { unload(); });
}

frmBackup::~frmBackup() = default;

void frmBackup::onLoad() {
    // Neither the menu nor the assistance window's request may open the
    // database again while this window works on its file.
    if (Main::isLoaded()) Main::instance().setEnabled(false);
    if (Browser::isLoaded()) Browser::instance().setEnabled(false);
    setHelpContext(900);
    const Immagini& immagini = Immagini::instance();
    QPalette sfondo = palette();
    sfondo.setBrush(QPalette::Window, QBrush(immagini.immagine(QStringLiteral("imgSfondoForm"))));
    setPalette(sfondo);
    for (QPushButton* conferma : {ui->cmdConfermaBak, ui->cmdConfermaZip})
        conferma->setIcon(immagini.immagine(QStringLiteral("ImgConferma")));
    for (QPushButton* esci : {ui->CmdEsci_0, ui->CmdEsci_1})
        esci->setIcon(immagini.immagine(QStringLiteral("imgExit")));
    if (g_dbKL5500 && g_dbKL5500->isOpen()) g_dbKL5500->close();

    const QString ultimo = backup_window::sezioneBaseDati().Leggi(QStringLiteral("FileBackup"), QString());
    if (!ultimo.isEmpty()) {
        cartellaIniziale_ = kl::folderPart(ultimo);
        ui->txtFileBak->setText(ultimo);
        ui->txtFileZip->setText(ultimo);
    } else {
        // No floppy drive here: the user's home folder is proposed.
        cartellaIniziale_ = QDir::homePath();
        ui->txtFileBak->clear();
        ui->txtFileZip->clear();
    }
    if (ui->SSTab1->currentIndex() == 0)
        nomeProposto_ = kl::joinPath(cartellaIniziale_, QStringLiteral("KL5500.zip"));
    else
        nomeProposto_ = ui->txtFileZip->text().isEmpty() ? QString() : ultimo;
}

void frmBackup::cambioScheda(int scheda) {
    if (scheda == 0) {
        nomeProposto_ = kl::joinPath(cartellaIniziale_, QStringLiteral("KL5500.zip"));
        ui->cmdSfogliaBak->setFocus();
        return;
    }
    const QString nome = ui->txtFileBak->text();
    if (!nome.isEmpty()) {
        cartellaIniziale_ = kl::folderPart(nome);
        ui->txtFileZip->setText(nome);
        nomeProposto_ = QFileInfo::exists(nome) ? nome : QString();
    } else {
        cartellaIniziale_ = QDir::homePath();
        ui->txtFileZip->clear();
        nomeProposto_.clear();
    }
    ui->optSost->setFocus();
    ui->cmdSfogliaZip->setFocus();
}

void frmBackup::sfoglia(bool salvataggio) {
    kl::FileRequest richiesta;
    richiesta.title = QStringLiteral("File di Archivio");
    richiesta.filter = backup_window::kFiltro;
    richiesta.initialFolder = cartellaIniziale_;
    richiesta.fileName = nomeProposto_;
    const QString scelto = salvataggio ? kl::dialogs().saveFile(richiesta) : kl::dialogs().openFile(richiesta);
    if (scelto.isEmpty()) return;
    (salvataggio ? ui->txtFileBak : ui->txtFileZip)->setText(scelto);
}

void frmBackup::confermaBackup() {
    const QString nome = ui->txtFileBak->text();
    if (nome.isEmpty()) {
        kl::MsgBox(QStringLiteral("Selezionare prima un nome per l'Archivio di Backup."), kl::vbCritical,
                   QStringLiteral("Errore"));
        ui->cmdSfogliaBak->setFocus();
        return;
    }
    try {
        ui->cmdConfermaBak->setEnabled(false);
        ui->CmdEsci_0->setEnabled(false);
        bool riuscito = false;
        {
            backup_window::Clessidra clessidra;
            riuscito = EseguiBackup(nome, g_PathMdb);
        }
        backup_window::sezioneBaseDati().Scrivi(QStringLiteral("FileBackup"), riuscito ? nome : QString());
        if (riuscito)
            kl::MsgBox(QStringLiteral("Backup eseguito con successo."), kl::vbInformation);
        else
            kl::MsgBox(QStringLiteral("Backup fallito"), kl::vbCritical);
        ui->cmdConfermaBak->setEnabled(true);
        ui->CmdEsci_0->setEnabled(true);
    } catch (const kl::AppError& e) {
        erroreImprevisto(e.number(), e.description());
    }
}

void frmBackup::confermaRipristino() {
    const QString archivio = ui->txtFileZip->text();
    if (archivio.isEmpty()) {
        kl::MsgBox(QStringLiteral("Nessun file da ripristinare selezionato."), kl::vbCritical,
                   QStringLiteral("Errore"));
        ui->cmdSfogliaZip->setFocus();
        return;
    }
    try {
        ui->cmdConfermaZip->setEnabled(false);
        ui->CmdEsci_1->setEnabled(false);
        bool riuscito = false;
        {
            backup_window::Clessidra clessidra;
            const QString password = g_dbKL5500 ? g_dbKL5500->options().password : QString();
            riuscito = EseguiRipristino(archivio, g_PathMdb, password, ui->optAll->isChecked());
        }
        if (riuscito)
            kl::MsgBox(QStringLiteral("Recupero eseguito con successo"), kl::vbInformation);
        else
            kl::MsgBox(QStringLiteral("Recupero fallito"), kl::vbCritical);
        ui->cmdConfermaZip->setEnabled(true);
        ui->CmdEsci_1->setEnabled(true);
    } catch (const kl::AppError& e) {
        erroreImprevisto(e.number(), e.description());
    }
}

void frmBackup::erroreImprevisto(int numero, const QString& descrizione) {
    kl::MsgBox(QStringLiteral("Errore %1\r\n%2").arg(numero).arg(descrizione), kl::vbCritical,
               QStringLiteral("Errore"));
    unload();
}

void frmBackup::onUnload(bool& cancel) {
    (void)cancel;
    // The menu and the assistance window come back whatever happens to the
    // reopening, whose error reaches the handler that closed the window.
    struct MenuAbilitato {
        ~MenuAbilitato() {
            if (Main::isLoaded()) Main::instance().setEnabled(true);
            if (Browser::isLoaded()) Browser::instance().setEnabled(true);
        }
    } menu;
    if (g_dbKL5500 && !g_dbKL5500->isOpen()) g_dbKL5500->reopen();
}

#include "moc_frmBackup.cpp"
