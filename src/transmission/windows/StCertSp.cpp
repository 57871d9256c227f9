#include "transmission/windows/StCertSp.h"

#include "ui_StCertSp.h"

#include "core/DirectivePredicates.h"
#include "core/Globals.h"
#include "core/PrinterSetup.h"
#include "core/HelpDisplay.h"
#include "core/KeyFilters.h"
#include "core/MessageLines.h"
#include "core/PeriodRegisters.h"
#include "core/windows/FieldBoxChecks.h"
#include "core/windows/KeyFilterAdapter.h"
#include "platform/base/AppError.h"
#include "platform/base/Clock.h"
#include "platform/base/DoEvents.h"
#include "platform/base/ItalianLocale.h"
#include "platform/base/VbConvert.h"
#include "platform/base/VbFormat.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guarded.h"
#include "services/EndOfCourseCheck.h"
#include "services/TransmittedChecks.h"
#include "transmission/CertificationPrint.h"
#include "transmission/MaturatiCertificationPrint.h"
#include "transmission/TransmissionGlobals.h"
#include "transmission/windows/frmInet.h"

#include <QEvent>

namespace {

bool chiusura() { return g_QuadrimestreNum == 99; }

}  // namespace

StCertSp::StCertSp() : ui(std::make_unique<Ui::StCertSp>()) {
    ui->setupUi(this);
    on(ui->CmdConfer, &QPushButton::clicked, [this] { comandi_.run([this] { CmdConfer_Click(); }); });
    on(ui->cmdConferBozza, &QPushButton::clicked, [this] { comandi_.run([this] { cmdConferBozza_Click(); }); });
    on(ui->cmdImpostaStampante, &QPushButton::clicked,
       [this] { comandi_.run([this] { cmdImpostaStampante_Click(); }); });
    on(ui->CmdStMaturati, &QPushButton::clicked, [this] { comandi_.run([this] { CmdStMaturati_Click(); }); });
    on(ui->CmdAnnul, &QPushButton::clicked, [this] {
        if (!comandi_.any()) unload();
    });
    on(&Inet, &kl::HttpTransfer::StateChanged,
       [this](int stato) { GestisciStatoTrasferimento(stato, Inet, statoTrasferimento()); });
    ApplicaFiltroTasti(ui->maskDataStampa, FiltraCarattereNumerico);
    ui->maskDataStampa->installEventFilter(this);
}

StCertSp::~StCertSp() { ui->maskDataStampa->removeEventFilter(this); }

StatoTrasferimento StCertSp::statoTrasferimento() {
    return {TestoRisposta, TrasferimentoCompletato, CodiceErroreTrasferimento, FineRisposta};
}

void StCertSp::mostraAttesa(bool visibile) {
    ui->Panel_Attesa->setVisible(visibile);
    ui->Panel_Attesa->repaint();
}

void StCertSp::onLoad() {
    ui->Fra_Attesa->setVisible(false);
    ui->Panel_Attesa->setVisible(false);
    if (chiusura()) {
        setWindowTitle(QStringLiteral("Stampa Certificazione di Chiusura"));
        ui->lblQuadrimestre->setText(QStringLiteral("CHIUSURA"));
    } else {
        setWindowTitle(QStringLiteral("Stampa Certificazione Spese"));
        ui->lblQuadrimestre->setText(g_Quadrimestre + QStringLiteral("° quadrimestre"));
    }
    ui->lblAnnoSolare->setText(g_AnnoSolare);
    ui->lblAnnoGestione->setText(g_AnnGest);
    ui->lblNumPratica->setText(g_NumPratica);
    ui->lblDirettiva->setText(QString::number(g_CodDiret));
    setHelpContext(4000);
    const QString registrata = LeggiDataStampa();
    if (!registrata.isEmpty()) {
        ui->maskDataStampa->setText(registrata);
        ui->maskDataStampa->setEnabled(false);
        ui->Label1->setText(QStringLiteral("La data di stampa è quella che risulta essere stata inviata."));
    } else {
        ui->maskDataStampa->setText(kl::clock().today().toString(kl::italian::shortDatePattern()));
        ui->maskDataStampa->setEnabled(true);
        ui->Label1->setText(
            QStringLiteral("Modificare la data di stampa nel caso in cui non corrisponda alla data reale. "));
    }
}

void StCertSp::onActivate() { PuntatoreNormale(); }

void StCertSp::onQueryUnload(bool& cancel, kl::UnloadMode mode) {
    // A command still running works on the window, its transfer object and
    // its reply members.
    if ((comandi_.any() || Inet.StillExecuting()) && mode != kl::UnloadMode::AppWindows) cancel = true;
}

bool StCertSp::eventFilter(QObject* oggetto, QEvent* evento) {
    if (oggetto == ui->maskDataStampa && evento->type() == QEvent::FocusIn && ui->maskDataStampa->inputMask().isEmpty())
        ui->maskDataStampa->setInputMask(QStringLiteral("99/99/9999;_"));
    return kl::Window::eventFilter(oggetto, evento);
}

void StCertSp::stampaInAttesa(void (*routine)(kl::ReportControl&)) {
    PuntatoreAttesa();
    ui->Fra_Attesa->setVisible(true);
    kl::yieldToMessageLoop();
    struct Ripristino {
        StCertSp& f;
        ~Ripristino() {
            PuntatoreNormale();
            f.ui->Fra_Attesa->setVisible(false);
        }
    } ripristino{*this};
    routine(CRStampa);
}

void StCertSp::CmdConfer_Click() {
    if (g_Quadrimestre == QLatin1String("C") && DirettivaObbligoChiusura(g_CodDiret, g_AnnGest.toInt())) {
        kl::MsgBox(righeMessaggio({QStringLiteral("Per poter procedere alla stampa della dichiarazione di spesa di "
                                                  "chiusura DEFINITIVA "),
                                   QStringLiteral("è necessario verificare che per tutte le attività della pratica "
                                                  "che lo prevedono "),
                                   QStringLiteral("sia stata effettuata la comunicazione di fine corso."),
                                   QStringLiteral("( è necessario che la connessione ad internet sia attiva ).")}),
                   kl::vbInformation, QStringLiteral("Controllo fine corso"));
        if (!ControllaFineCorso(*this, g_NumPratica, OpzioniFineCorsoCertificazione())) return;
        kl::MsgBox(QStringLiteral("La verifica è stata effettuata con successo. Verrà eseguita la stampa della "
                                  "dichiarazione di chiusura."),
                   kl::vbInformation, QStringLiteral("Controllo superato."));
    }
    if (!FormattaData(ui->maskDataStampa)) {
        kl::MsgBox(QStringLiteral("Inserire una data di stampa valida."));
        ui->maskDataStampa->setFocus();
        return;
    }
    g_DataDichiarazione =
        kl::Format(kl::CDate(kl::Variant(ui->maskDataStampa->displayText())), QStringLiteral("dd/mm/yyyy"));
    if (LeggiDataStampa().isEmpty() && !periodoSugliArchivi()) return;
    if (EseguiStampa({.titolo = QString(), .nomeStampa = QStringLiteral("Dichiarazione di spesa")},
                     [this] { stampaInAttesa(&StampaCertificazioneDefinitiva); }) &&
        g_StampaInCorso)
        kl::MsgBox(QStringLiteral("Stampa Effettuata."));
    ui->CmdAnnul->setText(QStringLiteral("Esci"));
}

bool StCertSp::periodoSugliArchivi() {
    switch (VerificaPeriodoNonTrasmesso(*this, kPeriodoStampaCertificazione)) {
    case EsitoPeriodo::NonTrasmesso:
        kl::MsgBox(QStringLiteral("Per poter procedere con la stampa è necessario effettuare la trasmissione."));
        if (kl::MsgBox(righeMessaggio({QStringLiteral("Attivazione collegamento con Internet."),
                                       QStringLiteral("Procedere solo dopo aver aperto la connessione "),
                                       QStringLiteral("con il vostro Provider.")}),
                       kl::vbInformation + kl::vbOKCancel, QStringLiteral("Trasmissione dati")) != kl::Answer::Ok) {
            kl::MsgBox(
                QStringLiteral("Trasmissione annullata. Per poter effettuare la stampa della dichiarazione "
                               "sarà necessario procedere alla trasmissione."));
            return false;
        }
        ApriInvioDatiCosto();
        return true;
    case EsitoPeriodo::GiaTrasmesso:
        kl::MsgBox(righeMessaggio({QStringLiteral("Per la pratica ") + g_NumPratica + QStringLiteral(" il periodo ") +
                                       g_Quadrimestre + QStringLiteral(" - ") + g_AnnoSolare,
                                   QStringLiteral("risulta già essere presente sugli archivi centrali."),
                                   QStringLiteral("E'possibile procedere ad una nuova stampa ma non ad una nuova "
                                                  "trasmissione.")}));
        return true;
    case EsitoPeriodo::NonVerificato:
    case EsitoPeriodo::NessunoDeiDue: break;
    }
    // The archives did not confirm the period: a definitive certification
    // of a period the region may never have received is not printed.
    kl::MsgBox(righeMessaggio({QStringLiteral("Non è stato possibile verificare la presenza del periodo sugli archivi "
                                              "centrali."),
                               QStringLiteral("La stampa definitiva non è stata eseguita: riprovare in un secondo "
                                              "momento.")}),
               kl::vbExclamation, QStringLiteral("Stampa"));
    return false;
}

void StCertSp::ApriInvioDatiCosto() { frmInet::instance().showModal(); }

void StCertSp::cmdConferBozza_Click() {
    if (EseguiStampa({.titolo = QString(), .nomeStampa = QStringLiteral("Dichiarazione di spesa BOZZA")},
                     [this] { stampaInAttesa(&StampaCertificazioneBozza); }) &&
        g_StampaInCorso)
        kl::MsgBox(QStringLiteral("Stampa Bozza Effettuata."));
    ui->CmdAnnul->setText(QStringLiteral("Esci"));
}

void StCertSp::cmdImpostaStampante_Click() { ImpostaStampante(QStringLiteral("Dichiarazione di spesa")); }

void StCertSp::CmdStMaturati_Click() {
    EseguiStampa({.titolo = QStringLiteral("Stampa Maturati"),
                  .nomeStampa = QStringLiteral("Stampa Maturati"),
                  .avvisaFine = true},
                 [this] { StampaMaturatiCertificazione(CRStampa); });
}

#include "moc_StCertSp.cpp"
