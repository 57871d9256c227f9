#include "transmission/windows/RendTrasmis.h"

#include "ui_RendTrasmis.h"

#include "core/Globals.h"
#include "core/HelpDisplay.h"
#include "core/MessageLines.h"
#include "core/KeyFilters.h"
#include "core/windows/FieldBoxChecks.h"
#include "core/windows/Immagini.h"
#include "core/windows/KeyFilterAdapter.h"
#include "platform/base/Clock.h"
#include "platform/base/VbConvert.h"
#include "platform/base/VbFormat.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guarded.h"
#include "platform/ui/RunMode.h"
#include "platform/ui/widgets/ClickableLabels.h"
#include "r1print/control/R1PrintGlobals.h"
#include "receipts/ReceiptsLink.h"
#include "platform/base/AppError.h"
#include "transmission/FinalReportMarks.h"
#include "transmission/FinalReportSave.h"
#include "transmission/ReceiptsHold.h"
#include "transmission/TransmissionGlobals.h"
#include "transmission/windows/IndMail.h"
#include "transmission/windows/Invia.h"
#include "transmission/windows/frmInetRend.h"

#include <QMouseEvent>
#include <QRadioButton>

namespace {

// The sections of the option array OptSez, by index.
const QStringList kSezioni = {QStringLiteral("Frontespizio"), QStringLiteral("Sez1"),  QStringLiteral("Sez2"),
                              QStringLiteral("Sez34"),        QStringLiteral("Sez5a"), QStringLiteral("Sez5b"),
                              QStringLiteral("NonRend")};

}  // namespace

RendTrasmis::RendTrasmis() : ui(std::make_unique<Ui::RendTrasmis>()), etichette_(new kl::ClickableLabels(this)) {
    ui->setupUi(this);
    on(ui->cmdStampa, &QPushButton::clicked, [this] { comandi_.run([this] { cmdStampa_Click(); }); });
    on(ui->cmdSend, &QPushButton::clicked, [this] { comandi_.run([this] { cmdSend_Click(); }); });
    on(ui->cmdSalva, &QPushButton::clicked, [this] { comandi_.run([this] { cmdSalva_Click(); }); });
    on(ui->cmdAiuto, &QPushButton::clicked, [] { MostraAiuto(21200); });
    on(ui->CmdEsci, &QPushButton::clicked, [this] { esci(); });
    on(ui->optIntero, &QRadioButton::clicked, [this] {
        g_SezioneDaStampare.clear();
        ui->PanSez->setVisible(false);
    });
    on(ui->OptSingolaSez, &QRadioButton::clicked, [this] {
        ui->PanSez->setVisible(true);
        ui->OptSez_0->setChecked(true);
        sceltaSezione(0);
    });
    const QList<QRadioButton*> sezioni = {ui->OptSez_0, ui->OptSez_1, ui->OptSez_2, ui->OptSez_3,
                                          ui->OptSez_4, ui->OptSez_5, ui->OptSez_6};
    for (int i = 0; i < sezioni.size(); ++i) on(sezioni[i], &QRadioButton::clicked, [this, i] { sceltaSezione(i); });

    etichette_->addLabel(ui->Label7, [this] { comandi_.run([this] { cmdStampa_Click(); }); });
    etichette_->addLabel(
        ui->Label5, [this] { comandi_.run([this] { cmdSend_Click(); }); }, [this] { return ui->cmdSend->isEnabled(); });
    etichette_->addLabel(ui->Label1, [this] { comandi_.run([this] { cmdSalva_Click(); }); });
    etichette_->addLabel(ui->Label2, [] { MostraAiuto(21200); });
    etichette_->addLabel(ui->lblEsci, [this] { esci(); });
    etichette_->addCommand(ui->cmdStampa, ui->Label7);
    etichette_->addCommand(ui->cmdSend, ui->Label5);
    etichette_->addCommand(ui->cmdSalva, ui->Label1);
    etichette_->addCommand(ui->CmdEsci, ui->lblEsci);
    ApplicaFiltroTasti(ui->maskDataStampa, FiltraCarattereNumerico);
    on(&Inet, &kl::HttpTransfer::StateChanged,
       [this](int stato) { GestisciStatoTrasferimento(stato, Inet, statoTrasferimento()); });
}

RendTrasmis::~RendTrasmis() = default;

void RendTrasmis::impostaStampaR1(std::function<void()> stampa) { stampaR1_ = std::move(stampa); }

StatoTrasferimento RendTrasmis::statoTrasferimento() {
    return {TestoRisposta, TrasferimentoCompletato, CodiceErroreTrasferimento, FineRisposta};
}

void RendTrasmis::onLoad() {
    g_DataDichiarazione.clear();
    g_DataDichiarazione = LeggiDataStampaRendiconto();
    if (!g_DataDichiarazione.isEmpty()) {
        ui->maskDataStampa->setText(
            kl::Format(kl::CDate(kl::Variant(g_DataDichiarazione)), QStringLiteral("dd/mm/yyyy")));
        ui->maskDataStampa->setEnabled(false);
        ui->Label14->setText(QStringLiteral("Stampa già effettuata data di stampa non modificabile."));
    } else {
        ui->maskDataStampa->setText(kl::clock().today().toString(QStringLiteral("dd/MM/yyyy")));
        ui->maskDataStampa->setEnabled(true);
        ui->Label14->setText(
            QStringLiteral("Modificare la data di stampa nel caso in cui non corrisponda alla data reale."));
    }
    setHelpContext(21200);
    AggiornaComandiInvio();
    g_SezioneDaStampare.clear();
    ui->optIntero->setChecked(true);
    ui->PanSez->setVisible(false);
    PuntatoreNormale();
}

void RendTrasmis::onActivate() {
    repaint();
    MostraCriteriInvioR1(*this);
}

void RendTrasmis::onQueryUnload(bool& cancel, kl::UnloadMode mode) {
    // A command still running works on the window, its transfer object and
    // its reply members; the save command's error trap closes the window by
    // code once its wait has ended.
    if ((comandi_.any() || Inet.StillExecuting()) && mode == kl::UnloadMode::FormControlMenu) cancel = true;
}

void RendTrasmis::esci() {
    if (!comandi_.any()) unload();
}

void RendTrasmis::mousePressEvent(QMouseEvent* evento) {
    // A press that a control under the mouse let through (the section panel
    // between its options, a frame, a caption) is no click on the
    // background.
    if (ui->PanSez->isVisible() && !childAt(evento->position().toPoint())) {
        ui->optIntero->setChecked(true);
        g_SezioneDaStampare.clear();
        ui->PanSez->setVisible(false);
    }
    kl::Form<RendTrasmis>::mousePressEvent(evento);
}

void RendTrasmis::sceltaSezione(int indice) { g_SezioneDaStampare = kSezioni.value(indice); }

void RendTrasmis::AggiornaComandiInvio() {
    const Immagini& immagini = Immagini::instance();
    for (QPushButton* comando : {ui->cmdSalva, ui->cmdStampa, ui->CmdEsci, ui->cmdAiuto}) comando->setEnabled(true);
    ui->cmdStampa->setIcon(immagini.immagine(QStringLiteral("imgStampa")));
    ui->CmdEsci->setIcon(immagini.immagine(QStringLiteral("imgExit")));
    ui->cmdAiuto->setIcon(immagini.immagine(QStringLiteral("imgHelp")));
    comandiInvio(g_RendicontoTrasmesso);
    ui->cmdSend->setIcon(
        immagini.immagine(g_RendicontoTrasmesso ? QStringLiteral("imgSend") : QStringLiteral("imgSendD")));
    ui->lblEsci->setText(g_RendicontoTrasmesso ? QStringLiteral("Esci") : QStringLiteral("Annulla Invio Domanda"));
}

void RendTrasmis::comandiInvio(bool trasmesso) {
    const Immagini& immagini = Immagini::instance();
    for (QWidget* controllo : std::initializer_list<QWidget*>{ui->cmdSalva, ui->Label1, ui->cmdSend, ui->Label5})
        controllo->setEnabled(trasmesso);
    ui->cmdSalva->setIcon(immagini.immagine(trasmesso ? QStringLiteral("imgSalva") : QStringLiteral("imgSalvaD")));
}

bool RendTrasmis::collegamentoConfermato() {
    return kl::MsgBox(righeMessaggio({QStringLiteral("Attivazione collegamento con Internet"),
                                      QStringLiteral("Procedere solo dopo aver aperto la connessione "),
                                      QStringLiteral("con il vostro Provider")}),
                      kl::vbOKCancel, QStringLiteral("Trasmissione dati")) == kl::Answer::Ok;
}

void RendTrasmis::inviaRendiconto() {
    g_TipoInvioRend = g_Autocertificato == QLatin1String("S") ? QStringLiteral("Dati Consuntivo e Riconosciuto")
                                                              : QStringLiteral("R1 Senza Autocertificazione");
    frmInetRend::instance().showModal();
}

void RendTrasmis::cmdStampa_Click() {
    if (g_DataDichiarazione.isEmpty()) {
        if (!FormattaData(ui->maskDataStampa)) {
            kl::MsgBox(QStringLiteral("Inserire una data di stampa valida."));
            ui->maskDataStampa->setFocus();
            return;
        }
        g_DataDichiarazione = ui->maskDataStampa->text();
    }
    if (g_InvioDaStTrasm && ui->maskDataStampa->isEnabled()) {
        if (kl::MsgBox(righeMessaggio({QStringLiteral("Al fine di garantire la coerenza dei dati stampati e quelli "
                                                      "trasmessi"),
                                       QStringLiteral("verrà ora effettuata la trasmissione."),
                                       QStringLiteral("Effettuata la trasmissione non sarà piu possibile apportare "
                                                      "modifiche ai dati."),
                                       QStringLiteral("Procedere con la trasmissione?")}),
                       kl::vbYesNo, QStringLiteral("Elaborazione dei dati per la trasmissione")) != kl::Answer::Yes)
            return;
        if (!collegamentoConfermato()) return;
        inviaRendiconto();
        comandiInvio(g_RendicontoTrasmesso);
        ui->cmdSend->setIcon(Immagini::instance().immagine(QStringLiteral("imgSend")));
        ui->cmdSalva->setIcon(Immagini::instance().immagine(QStringLiteral("imgSalva")));
    }
    stampa();
}

void RendTrasmis::stampa() {
    g_TipoStampa = QStringLiteral("Definitiva");
    g_StampaModuloVuoto = false;
    // Nobody else may use the receipts database while the model is printed
    // from it: when it cannot be held, the user is told and nothing prints.
    if (!TieniDbVX7310PerTrasmissione()) return;
    {
        // Released however the print ends.
        struct Rilascio {
            ~Rilascio() { ChiudiDbVX7310(); }
        } rilascio;
        if (stampaR1_) stampaR1_();
    }
    ui->lblEsci->setText(QStringLiteral("Esci"));
}

void RendTrasmis::cmdSend_Click() {
    if (g_ModoEsecuzione == QLatin1String("FUNZIONARIO")) {
        kl::MsgBox(QStringLiteral("In modalità 'Funzionario' non è possibile effettuare la trasmissione."),
                   kl::vbInformation, QStringLiteral("Trasmissione Dati"));
        return;
    }
    if (!collegamentoConfermato()) return;
    inviaRendiconto();
}

void RendTrasmis::cmdSalva_Click() {
    // The error trap runs a failed step again at most a few times: a
    // "Resume" that fails each time must not hold the window for ever.
    int tentativi = 0;
    const auto trappola = [&tentativi](const kl::AppError& errore) {
        const DopoErroreSalvataggio dopo = ErroreSalvataggio(errore);
        return ++tentativi > 5 ? DopoErroreSalvataggio::Chiudi : dopo;
    };
    std::optional<FileR1DaSalvare> file;
    for (bool fatto = false; !fatto;) {
        try {
            file = PreparaSalvataggioR1(*this);
            fatto = true;
        } catch (const kl::AppError& errore) {
            PuntatoreNormale();
            if (trappola(errore) == DopoErroreSalvataggio::Chiudi) {
                // Invia, behind it, closes with it.
                unload();
                return;
            }
        }
    }
    if (!file) return;
    g_ChiamanteIndMail = QStringLiteral("TrasmissioneSuFloppy");
    IndMail::instance().showModal();
    if (!SpostaFileR1InTrasmissioni(*file, trappola)) unload();
}

#include "moc_RendTrasmis.cpp"
