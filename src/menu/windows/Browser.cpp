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

// Reopens the main database when it goes out of scope, however the request
// ends: the main database is open when the command ends.
struct RiapriBaseDati {
    ~RiapriBaseDati() {
        if (g_dbKL5500 && !g_dbKL5500->isOpen()) g_dbKL5500->reopen();
    }
};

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

void Browser::accedi() {
    const QString numInstall = kl::CStr(LeggiNumInstall());
    {
        assistance_window::RiapriBaseDati riapri;
        if (g_dbKL5500 && g_dbKL5500->isOpen()) g_dbKL5500->close();
        if (!VerificaAperturaDB()) return;
        ChiudiConnessioneVX7310();

        ui->Label1->setText(QStringLiteral("Creazione Backup base dati in corso........"));
        QString errore;
        bool scritto = false;
        {
            QGuiApplication::setOverrideCursor(Qt::WaitCursor);
            scritto = CreaArchivioBasiDati(numInstall, &errore);
            QGuiApplication::restoreOverrideCursor();
        }
        if (!scritto) {
            kl::MsgBox(QStringLiteral("Errore\r\n") + errore, kl::vbCritical, QStringLiteral("Errore"));
            unload();
            return;
        }
    }
    ui->Label1->setText(QStringLiteral("Collegamento in corso........"));
    ComponiParametriRichiesta({sistema_, browser_, kl::descrizioneMemoria()});
    kl::openWithDesktop(IndirizzoPaginaRichiesta());
    ui->lblArchivio->setText(QStringLiteral("Archivio da allegare alla richiesta:\r\n") + g_FileZipAssistenza);
    ui->Label1->setText(QStringLiteral("Collegamento effettuato"));
}
