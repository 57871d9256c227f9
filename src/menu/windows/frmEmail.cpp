#include "menu/windows/frmEmail.h"

#include "ui_frmEmail.h"

#include "core/EmailCheck.h"
#include "core/Globals.h"
#include "menu/AssistanceMail.h"
#include "menu/windows/Immagini.h"
#include "menu/windows/LoadingStep.h"
#include "platform/base/AppError.h"
#include "platform/net/HttpTransfer.h"
#include "platform/sys/SystemInfo.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guarded.h"
#include "services/ServiceGlobals.h"

#include <QGuiApplication>
#include <QMouseEvent>

namespace assistance_mail_window {

// The colour of the hover frames, which a pressed button takes.
const QColor kColoreCornice(0x00, 0x00, 0xC0);
const QColor kColorePulsante(0xE0, 0xE0, 0xE0);

void coloraPulsante(QPushButton& pulsante, const QColor& colore) {
    QPalette tavolozza = pulsante.palette();
    tavolozza.setColor(QPalette::Button, colore);
    pulsante.setPalette(tavolozza);
}

const ServizioCentrale kServizioAssistenza{QStringLiteral("ASSISTENZA"), TipoServizio::Diretto,
                                           InterruttoreTest::Nessuno, false};

}  // namespace assistance_mail_window

frmEmail::frmEmail() : ui(std::make_unique<Ui::frmEmail>()), inet_(new kl::HttpTransfer(this)) {
    ui->setupUi(this);
    for (QFrame* cornice : {ui->ShpInvia, ui->ShpEsci}) {
        QPalette tavolozza = cornice->palette();
        tavolozza.setColor(QPalette::Window, assistance_mail_window::kColoreCornice);
        cornice->setPalette(tavolozza);
    }
    for (QPushButton* pulsante : {ui->InviaMail, ui->CmdEsci}) {
        assistance_mail_window::coloraPulsante(*pulsante, assistance_mail_window::kColorePulsante);
        pulsante->setMouseTracking(true);
        pulsante->installEventFilter(this);
    }
    setMouseTracking(true);
    on(ui->InviaMail, &QPushButton::clicked, [this] { inviaMail(); });
    on(ui->CmdEsci, &QPushButton::clicked, [this] {
        ui->ShpEsci->hide();
        unload();
    });
    on(inet_, &kl::HttpTransfer::StateChanged,
       [this](int stato) { GestisciStatoTrasferimento(stato, *inet_, statoTrasferimento()); });
}

frmEmail::~frmEmail() = default;

void frmEmail::onLoad() {
    setHelpContext(18500);
    if (Immagini::isLoaded()) {
        QPalette sfondo = palette();
        sfondo.setBrush(QPalette::Window, QBrush(Immagini::instance().immagine(QStringLiteral("imgSfondoForm"))));
        setPalette(sfondo);
    }
    ui->ShpEsci->hide();
    ui->ShpInvia->hide();
    sistema_ =
        assistance_window::passoCaricamento([] { return kl::descrizioneSistemaOperativo(); }, kTentativiCaricamento);
    browser_ = assistance_window::passoCaricamento([] { return kl::descrizioneBrowser(); }, kTentativiCaricamento);
    const QString memoria =
        assistance_window::passoCaricamento([] { return kl::descrizioneMemoria(); }, kTentativiCaricamento);
    ui->TxtMessaggioFX->setPlainText(TestoMessaggioAssistenza({sistema_, browser_, memoria}));
    ui->txtOggetto->setText(OggettoAssistenza());
    ui->txtMittente->setText(MittenteAssistenza());
}

bool frmEmail::campiCompleti() {
    const struct {
        QWidget* campo;
        QString testo;
        const char* messaggio;
    } obbligatori[] = {
        {ui->txtNumTel, ui->txtNumTel->text(), "Indicare un numero di telefono."},
        {ui->TxtRif, ui->TxtRif->text(), "Indicare una persona di riferimento."},
        {ui->TxtProb, ui->TxtProb->toPlainText(), "Indicare il problema riscontrato."},
    };
    for (const auto& o : obbligatori) {
        if (!o.testo.isEmpty()) continue;
        kl::MsgBox(QString::fromUtf8(o.messaggio), kl::vbCritical, QStringLiteral("Contatta l'Assistenza"));
        o.campo->setFocus();
        return false;
    }
    return true;
}

void frmEmail::inviaMail() {
    ui->ShpInvia->hide();
    const QString errore = MessaggioIndirizzoEmailNonValido(ui->txtMittente->text());
    if (!errore.isEmpty()) {
        kl::MsgBox(errore, kl::vbCritical, QStringLiteral("Controllo Email"));
        return;
    }
    SalvaMittenteAssistenza(ui->txtMittente->text());
    if (!campiCompleti()) return;

    try {
        risposta_.clear();
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        const Destinazione destinazione = RisolviDestinazione(assistance_mail_window::kServizioAssistenza, *this);
        const QList<CampoQuery> query{
            {QStringLiteral("fr"), ui->txtMittente->text()},
            {QStringLiteral("su"), ui->txtOggetto->text()},
            {QStringLiteral("g"), g_GrupOpe},
            {QStringLiteral("c"), QString::number(g_Operatore)},
            {QStringLiteral("d"), g_DenominazioneOperatore},
            {QStringLiteral("cp"), QString()},
            {QStringLiteral("so"), sistema_},
            {QStringLiteral("ie"), browser_},
            {QStringLiteral("mem"), kl::descrizioneMemoria()},
            {QStringLiteral("tel"), ui->txtNumTel->text()},
            {QStringLiteral("rif"), ui->TxtRif->text()},
            {QStringLiteral("prb"), ui->TxtProb->toPlainText()},
            {QStringLiteral("ap"), QStringLiteral("KL5500")},
        };
        const bool inviata = InviaRichiesta(*this, destinazione, query,
                                            OpzioniRichiesta{QString(), g_PasswordServizi, CodificaValori::Completa});
        PuntatoreNormale();
        // A refused request has been reported and never left the program.
        if (inviata) giudicaRisposta();
    } catch (const kl::AppError& e) {
        PuntatoreNormale();
        kl::MsgBox(e.numberAndDescription(), kl::vbCritical);
    }
}

void frmEmail::giudicaRisposta() {
    if (RispostaAccettata(risposta_, completa_, kRifiutaPagineServer)) {
        kl::MsgBox(risposta_, kl::vbInformation, QStringLiteral("Contatta l'assistenza"));
        return;
    }
    if (PaginaHtml(risposta_)) {
        kl::MsgBox(QStringLiteral("Si è verificato un errore sul server (servizio: ") + g_ServizioCorrente +
                       QStringLiteral("), cliccando su OK il sistema cercherà di visualizzare ulteriori informazioni "
                                      "sull'errore. Contattare il servizio assistenza VMT riportando questo messaggio "
                                      "e le informazioni visualizzate"),
                   kl::vbCritical, QStringLiteral("ERRORE"));
        MostraPaginaErroreServer(risposta_);
        return;
    }
    // A refused reply, or none after a failed transfer (reported by the
    // transfer's handler already): the protocol's refused-reply message,
    // quoting it.
    RapportoFallimento(0, risposta_);
}

bool frmEmail::eventFilter(QObject* watched, QEvent* event) {
    auto* pulsante = qobject_cast<QPushButton*>(watched);
    if (pulsante && (pulsante == ui->InviaMail || pulsante == ui->CmdEsci)) {
        QFrame* propria = pulsante == ui->InviaMail ? ui->ShpInvia : ui->ShpEsci;
        QFrame* altra = pulsante == ui->InviaMail ? ui->ShpEsci : ui->ShpInvia;
        switch (event->type()) {
        case QEvent::MouseMove:
        case QEvent::Enter:
            propria->show();
            altra->hide();
            break;
        case QEvent::MouseButtonPress:
            assistance_mail_window::coloraPulsante(*pulsante, propria->palette().color(QPalette::Window));
            break;
        case QEvent::MouseButtonRelease:
            assistance_mail_window::coloraPulsante(*pulsante, assistance_mail_window::kColorePulsante);
            break;
        default: break;
        }
    }
    return kl::Form<frmEmail>::eventFilter(watched, event);
}

void frmEmail::mouseMoveEvent(QMouseEvent* event) {
    // A move over a button reaches the window too, once the button has
    // passed it on: only the background hides the frames.
    const QWidget* sotto = childAt(event->position().toPoint());
    if (sotto != ui->InviaMail && sotto != ui->CmdEsci) {
        ui->ShpInvia->hide();
        ui->ShpEsci->hide();
    }
    kl::Form<frmEmail>::mouseMoveEvent(event);
}

#include "moc_frmEmail.cpp"
