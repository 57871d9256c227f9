#include "transmission/windows/Trasmis.h"

#include "ui_Trasmis.h"

#include "core/Globals.h"
#include "core/HelpDisplay.h"
#include "core/MessageLines.h"
#include "core/PeriodRegisters.h"
#include "core/ProgramFolder.h"
#include "core/windows/Immagini.h"
#include "platform/base/AppError.h"
#include "platform/base/Clock.h"
#include "platform/base/DoEvents.h"
#include "platform/base/ItalianLocale.h"
#include "platform/sys/FileMove.h"
#include "platform/ui/DebugRetry.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/RunMode.h"
#include "receipts/ReceiptsLink.h"
#include "services/ServiceProtocol.h"
#include "transmission/ReceiptsHold.h"
#include "transmission/TransmissionGlobals.h"
#include "transmission/windows/IndMail.h"
#include "transmission/windows/frmInet.h"

#include <QDir>
#include <QFileInfo>

namespace trasmis {

QString cartellaTrasmissioni() {
    return QDir::toNativeSeparators(kl::programFolder() + QStringLiteral("/Trasmissioni"));
}

bool modoFunzionario() { return g_ModoEsecuzione == QLatin1String("FUNZIONARIO"); }

}  // namespace trasmis

Trasmis::Trasmis() : ui(std::make_unique<Ui::Trasmis>()) {
    ui->setupUi(this);
    on(ui->cmdSend, &QPushButton::clicked, [this] { cmdSend_Click(); });
    on(ui->cmdSalva, &QPushButton::clicked, [this] { cmdSalva_Click(); });
    on(ui->CmdEsci, &QPushButton::clicked, [this] { unload(); });
    on(ui->cmdAiuto, &QPushButton::clicked, [] { MostraAiuto(6000); });
}

Trasmis::~Trasmis() = default;

void Trasmis::onLoad() {
    setHelpContext(6000);
    const bool chiusura = g_QuadrimestreNum == 99;
    setWindowTitle(chiusura ? QStringLiteral("Trasmissione dei dati di Chiusura")
                            : QStringLiteral("Trasmissione dei dati di costo"));
    ui->Label5->setText(chiusura ? QStringLiteral("Invio dei dati di Chiusura alla Regione Valdorna tramite INTERNET")
                                 : QStringLiteral("Invio dei dati di costo alla Regione Valdorna tramite INTERNET"));
    ui->lblAnnoSolare->setText(g_AnnoSolare);
    ui->lblAnnoGestione->setText(g_AnnGest);
    ui->lblNumPratica->setText(g_NumPratica);
    ui->lblDirettiva->setText(QString::number(g_CodDiret));
    ui->lblQuadrimestre->setText(chiusura ? QStringLiteral("CHIUSURA")
                                          : g_Quadrimestre + QStringLiteral("° quadrimestre"));
    PuntatoreNormale();
    const Immagini& immagini = Immagini::instance();
    ui->cmdSalva->setIcon(immagini.immagine(QStringLiteral("imgSalva")));
    ui->cmdSend->setIcon(immagini.immagine(QStringLiteral("imgSend")));
    ui->CmdEsci->setIcon(immagini.immagine(QStringLiteral("imgExit")));
    ui->cmdAiuto->setIcon(immagini.immagine(QStringLiteral("imgHelp")));
    for (QPushButton* b : {ui->cmdSalva, ui->cmdSend, ui->CmdEsci, ui->cmdAiuto}) b->setEnabled(true);
}

void Trasmis::onActivate() {
    // A copy is saved only for a period whose print is recorded.
    const bool stampato = !LeggiDataStampa().isEmpty();
    ui->cmdSalva->setEnabled(stampato);
    ui->cmdSalva->setIcon(
        Immagini::instance().immagine(stampato ? QStringLiteral("imgSalva") : QStringLiteral("imgSalvaD")));
}

void Trasmis::cmdSend_Click() {
    if (trasmis::modoFunzionario()) {
        kl::MsgBox(QStringLiteral("In modalità 'Funzionario' non è possibile effettuare la trasmissione."),
                   kl::vbInformation, QStringLiteral("Trasmissione Dati"));
        return;
    }
    if (LeggiDataStampa().isEmpty()) {
        const QString oggi = kl::clock().today().toString(kl::italian::shortDatePattern());
        if (kl::MsgBox(QStringLiteral("La data di stampa che sta per essere trasmessa è: ") + oggi + kACapo +
                           QStringLiteral("Confermare?"),
                       kl::vbYesNo, QStringLiteral("Conferma data stampa")) != kl::Answer::Yes)
            return;
        g_DataDichiarazione = oggi;
    } else {
        g_DataDichiarazione.clear();
    }
    if (kl::MsgBox(righeMessaggio({QStringLiteral("Attivazione collegamento con Internet."),
                                   QStringLiteral("Procedere solo dopo aver aperto la connessione "),
                                   QStringLiteral("con il vostro Provider.")}),
                   kl::vbInformation + kl::vbOKCancel, QStringLiteral("Trasmissione dati")) != kl::Answer::Ok)
        return;
    frmInet::instance().showModal();
}

void Trasmis::cmdSalva_Click() {
    if (trasmis::modoFunzionario()) {
        kl::MsgBox(QStringLiteral("In modalità 'Funzionario' non è possibile effettuare il salvataggio."),
                   kl::vbInformation, QStringLiteral("Salvataggio Dati"));
        return;
    }
    try {
        salva();
    } catch (const kl::AppError& errore) {
        ChiudiDbVX7310();
        PuntatoreNormale();
        kl::MsgBox(QStringLiteral("Errore ") + QString::number(errore.number()) + kACapo + errore.description(),
                   kl::vbExclamation, QStringLiteral("Errore nel salvataggio dati"));
    }
}

void Trasmis::salva() {
    // A failing file step is told and, in the "DEBUG" run mode, offered
    // again a bounded number of times; otherwise the command ends there.
    const auto passo = [](const std::function<void()>& azione) {
        kl::DebugRetry ripresa(QStringLiteral("Resume"), kl::DebugRetry::When::RunModeIsDebug);
        ripresa.onError([](const kl::AppError& errore) {
            PuntatoreNormale();
            kl::MsgBox(QStringLiteral("Errore ") + QString::number(errore.number()) + kACapo + errore.description(),
                       kl::vbExclamation, QStringLiteral("Errore nel salvataggio dati"));
        });
        return ripresa.run(azione);
    };
    const QString cartella = kl::programFolder() + QStringLiteral("/Trasmissioni");
    if (!passo([&] {
            if (!QDir().mkpath(cartella))
                throw kl::AppError(76, QStringLiteral("Impossibile trovare il percorso"), cartella);
        }))
        return;
    g_DataDichiarazione.clear();
    if (EsistePeriodoSuccessivoTX()) return;
    if (!TieniDbVX7310PerTrasmissione()) return;

    g_EmailValida = false;
    g_ChiamanteIndMail = QStringLiteral("Trasmis");
    g_FileDPS.clear();
    IndMail::instance().showModal();
    if (!g_EmailValida) {
        ChiudiDbVX7310();
        kl::MsgBox(righeMessaggio({QStringLiteral("E' necessario specificare un indirizzo di posta"),
                                   QStringLiteral("elettronica per poter procedere al salvataggio dei dati.")}),
                   kl::vbExclamation, QStringLiteral("Salvataggio Dati"));
        return;
    }
    // The writer stopped or failed and has said so: nothing to save.
    if (g_FileDPS.isEmpty()) return;

    PuntatoreAttesa();
    kl::yieldToMessageLoop();
    const QString destinazione = cartella + u'/' + g_FileDPS;
    if (QFileInfo::exists(destinazione)) {
        kl::MsgBox(QStringLiteral("Il file ") + g_FileDPS + QStringLiteral(" è già presente nella cartella ") +
                   trasmis::cartellaTrasmissioni());
        PuntatoreNormale();
        return;
    }
    if (!passo([&] { kl::moveFile(kl::inProgramFolder(g_FileDPS), destinazione); })) return;
    PuntatoreNormale();
    kl::yieldToMessageLoop();
    kl::MsgBox(QStringLiteral("Copia effettuata nella cartella ") + trasmis::cartellaTrasmissioni(), kl::vbInformation,
               QStringLiteral("Copia del file ") + g_FileDPS);
}

bool Trasmis::EsistePeriodoSuccessivoTX() {
    try {
        if (PeriodiSuccessiviTrasmessi(g_CodDiret, g_AnnGest, g_NumPratica, g_AnnoSolare, g_Quadrimestre).isEmpty())
            return false;
    } catch (const kl::AppError&) {
        kl::MsgBox(QStringLiteral("Errore durante la verifica dei periodi trasmessi"), kl::vbOKOnly,
                   QStringLiteral("EsistePeriodoSuccessivoTX"));
        // Periods that could not be read never let the declaration be saved
        // or sent.
        return true;
    }
    kl::MsgBox(righeMessaggio({QStringLiteral("Risulta essere già stata effettuata la trasmissione per un periodo "
                                              "successivo."),
                               QStringLiteral("Impossibile procedere.")}),
               kl::vbCritical, QStringLiteral("Trasmissione/Salvataggio non effettuabili."));
    return true;
}

#include "moc_Trasmis.cpp"
