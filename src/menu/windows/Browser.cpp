#include "menu/windows/Browser.h"

#include "ui_Browser.h"

#include "core/DossierState.h"
#include "core/EmailCheck.h"
#include "core/Globals.h"
#include "core/MessageLines.h"
#include "core/ReceiptsConnection.h"
#include "menu/AssistanceMail.h"
#include "menu/AssistanceRequest.h"
#include "menu/windows/Immagini.h"
#include "menu/windows/LoadingStep.h"
#include "menu/windows/Main.h"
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

// The request form names its sender: without an address of the user's own
// (the settings store holds none, or its placeholder) one is asked for
// first and kept, checked as the options window checks it. False when none
// was given or it is not valid (told): nothing else is done.
bool mittenteImpostato() {
    if (MessaggioIndirizzoEmailNonValido(MittenteAssistenza()).isEmpty()) return true;
    const QString indirizzo =
        kl::InputBox(QStringLiteral("Indicare l'indirizzo e-mail al quale l'assistenza risponderà:"),
                     QStringLiteral("Richiesta Assistenza"))
            .trimmed();
    if (indirizzo.isEmpty()) return false;
    if (const std::optional<QString> messaggio = PrimaRegolaEmailViolata(indirizzo)) {
        kl::MsgBox(*messaggio, kl::vbInformation + kl::vbOKOnly, QStringLiteral("Indirizzo e-mail"));
        return false;
    }
    SalvaMittenteAssistenza(indirizzo);
    return true;
}

}  // namespace assistance_window

Browser::Browser() : ui(std::make_unique<Ui::Browser>()) {
    ui->setupUi(this);
    // The request closes the databases: it waits for the menu's running
    // command, and the menu's commands wait for it, as the menu's own do.
    on(ui->Command2, &QPushButton::clicked, [this] {
        if (Main::isLoaded())
            Main::instance().eseguiComando([this] { accedi(); });
        else
            accedi();
    });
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
    if (!assistance_window::mittenteImpostato()) return;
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
    const QString pagina = IndirizzoPaginaRichiesta();
    const bool aperta = kl::openWithDesktop(pagina);
    ui->lblArchivio->setText(QStringLiteral("Archivio da allegare alla richiesta:\r\n") + g_FileZipAssistenza);
    if (aperta) {
        ui->Label1->setText(QStringLiteral("Collegamento effettuato"));
        return;
    }
    ui->Label1->setText(QStringLiteral("Browser non disponibile"));
    kl::MsgBox(righeMessaggio({QStringLiteral("Non è stato possibile aprire un browser con il modulo di richiesta di "
                                              "assistenza."),
                               QStringLiteral("Aprire con un browser l'indirizzo:"), pagina,
                               QStringLiteral("e allegare alla richiesta l'archivio delle basi dati:"),
                               g_FileZipAssistenza}),
               kl::vbExclamation, QStringLiteral("Richiesta Assistenza"));
}

#include "moc_Browser.cpp"
