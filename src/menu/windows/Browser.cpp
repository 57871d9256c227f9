#include "menu/windows/Browser.h"

#include "ui_Browser.h"

#include "core/DossierState.h"
#include "core/Globals.h"
#include "core/ReceiptsConnection.h"
#include "menu/AssistanceRequest.h"
#include "menu/windows/Immagini.h"
#include "menu/windows/LoadingStep.h"
#include "platform/base/AppError.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Database.h"
#include "platform/sys/DesktopOpen.h"
#include "platform/sys/SystemInfo.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Twips.h"
#include "receipts/ReceiptsLink.h"

#include <QGuiApplication>
#include <QResizeEvent>

namespace assistance_window {

// Opens the main database again, as every way out of the request does. A
// failure (the file gone, or held by another copy of the program) is shown
// as the window shows its errors; the database then stays closed, and a
// later "Accedi" tries again. False after such a failure.
bool riapriBaseDati() {
    if (!g_dbKL5500 || g_dbKL5500->isOpen()) return true;
    try {
        g_dbKL5500->reopen();
        return true;
    } catch (const kl::AppError& e) {
        kl::MsgBox(QStringLiteral("Errore ") + QString::number(e.number()) + QStringLiteral("\r\n") + e.description(),
                   kl::vbCritical, QStringLiteral("Errore"));
        return false;
    }
}

}  // namespace assistance_window

Browser::Browser() : ui(std::make_unique<Ui::Browser>()) {
    ui->setupUi(this);
    on(ui->Command2, &QPushButton::clicked, [this] { accedi(); });
    on(ui->Command1, &QPushButton::clicked, [this] { unload(); });
}

Browser::~Browser() = default;

void Browser::onLoad() {
    sistema_ =
        assistance_window::passoCaricamento([] { return kl::descrizioneSistemaOperativo(); }, kTentativiCaricamento);
    browser_ = assistance_window::passoCaricamento([] { return kl::descrizioneBrowser(); }, kTentativiCaricamento);
    if (Immagini::isLoaded()) ui->Image1->setPixmap(Immagini::instance().immagine(QStringLiteral("Image1")));
    ui->Label1->setText(QStringLiteral("Verifica che la connessione a internet sia attiva e premi il pulsante LogIn"));
}

void Browser::resizeEvent(QResizeEvent* event) {
    kl::Form<Browser>::resizeEvent(event);
    const double larghezza = kl::pixelsToTwipsX(width());
    const double altezza = kl::pixelsToTwipsY(height());
    moveInTwips(*ui->Shape1, 0, 0, larghezza, 2370);
    if (altezza > 2400) moveInTwips(*ui->lblArchivio, 0, 2400, larghezza, altezza - 2400);
}

Browser::Archivio Browser::archivioABaseDatiChiusa(const QString& numInstall, QString& errore) {
    if (!VerificaAperturaDB()) return Archivio::NonVerificato;
    ChiudiConnessioneVX7310();
    ui->Label1->setText(QStringLiteral("Creazione Backup base dati in corso........"));
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    struct CursoreNormale {
        ~CursoreNormale() { QGuiApplication::restoreOverrideCursor(); }
    } cursore;
    return CreaArchivioBasiDati(numInstall, &errore) ? Archivio::Scritto : Archivio::Fallito;
}

void Browser::accedi() {
    // A database that an earlier request could not open again is tried first.
    if (!assistance_window::riapriBaseDati()) return;
    const QString numInstall = kl::CStr(LeggiNumInstall());
    if (g_dbKL5500 && g_dbKL5500->isOpen()) g_dbKL5500->close();
    QString errore;
    Archivio archivio = Archivio::NonVerificato;
    try {
        archivio = archivioABaseDatiChiusa(numInstall, errore);
    } catch (...) {
        assistance_window::riapriBaseDati();
        throw;
    }
    // Whatever the archive's fate, the database is opened again first.
    const bool riaperta = assistance_window::riapriBaseDati();
    if (archivio == Archivio::Fallito) {
        kl::MsgBox(QStringLiteral("Errore\r\n") + errore, kl::vbCritical, QStringLiteral("Errore"));
        unload();
        return;
    }
    // Without its database the program cannot go on with the request: the
    // failure has been shown, and "Accedi" tries again.
    if (archivio == Archivio::NonVerificato || !riaperta) return;
    ui->Label1->setText(QStringLiteral("Collegamento in corso........"));
    ComponiParametriRichiesta({sistema_, browser_, kl::descrizioneMemoria()});
    kl::openWithDesktop(IndirizzoPaginaRichiesta());
    ui->lblArchivio->setText(QStringLiteral("Archivio da allegare alla richiesta:\r\n") + g_FileZipAssistenza);
    ui->Label1->setText(QStringLiteral("Collegamento effettuato"));
}
