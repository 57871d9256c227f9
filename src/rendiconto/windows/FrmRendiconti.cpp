#include "rendiconto/windows/FrmRendiconti.h"

#include "ui_FrmRendiconti.h"

#include "core/CurrencyColours.h"
#include "core/FinalReportState.h"
#include "core/Globals.h"
#include "core/HelpDisplay.h"
#include "core/windows/Immagini.h"
#include "core/windows/ScreenSize.h"
#include "declaration/windows/Sez1_Committenti_SelCorso.h"
#include "maintenance/redownload/UpdateCommand.h"
#include "maintenance/redownload/windows/FrmSceltaTipoScarico.h"
#include "rendiconto/AuditorRequestReadiness.h"
#include "rendiconto/FinalReportHub.h"
#include "rendiconto/recognition/windows/Riconosciuto.h"
#include "rendiconto/auditor/windows/RichiestaRevisore.h"
#include "rendiconto/unlock/windows/frmSbloccoPratica.h"
#include "registers/courses/windows/AllGestione.h"
#include "registers/windows/Frontespizio.h"
#include "registers/courses/windows/DocGestione.h"
#include "rendiconto/windows/Sez2.h"
#include "rendiconto/windows/Sez3_4.h"
#include "r1print/control/windows/StTrasm.h"
#include "r1print/control/R1PrintGlobals.h"
#include "r1print/rev2/windows/StRendicontiII.h"
#include "r1print/rev2/windows/StRendicontiII_P.h"
#include "receipts/ReceiptsLink.h"
#include "selection/windows/Sez1_SelCorso.h"
#include "services/windows/FrmAggTabDecod.h"
#include "services/windows/FrmPwd.h"
#include "services/windows/ProgressBarLink.h"

#include "platform/base/AppError.h"
#include "platform/ui/Dialogs.h"

#include <QHash>

namespace {

constexpr qint16 kAiutoRendiconti = 20400;

}  // namespace

template <class Richiesta>
auto FrmRendiconti::richiesta(Richiesta&& eseguiRichiesta) {
    QHash<QPushButton*, bool> stati;
    for (QPushButton* comando : comandi()) {
        stati.insert(comando, comando->isEnabled());
        comando->setEnabled(false);
    }
    struct Ripristino {
        FrmRendiconti& finestra;
        QHash<QPushButton*, bool>& stati;
        ~Ripristino() {
            --finestra.occupata_;
            for (auto it = stati.cbegin(); it != stati.cend(); ++it) it.key()->setEnabled(it.value());
        }
    } ripristino{*this, stati};
    ++occupata_;
    return eseguiRichiesta();
}

FrmRendiconti::FrmRendiconti() : ui(std::make_unique<Ui::FrmRendiconti>()) {
    ui->setupUi(this);
    on(&Inet, &kl::HttpTransfer::StateChanged, [this](int stato) { statoInet(stato); });
    on(ui->CmdFrontespizio, &QPushButton::clicked, [] { Frontespizio::instance().showModal(); });
    on(ui->cmdSez1, &QPushButton::clicked, [this] { cmdSez1_Click(); });
    on(ui->cmdAzInt, &QPushButton::clicked, [this] { cmdAzInt_Click(); });
    on(ui->cmdSez2, &QPushButton::clicked, [this] { cmdSez2_Click(); });
    on(ui->cmdSez3_4, &QPushButton::clicked, [this] { cmdSez3_4_Click(); });
    on(ui->cmdSez5, &QPushButton::clicked, [] { AllGestione::instance().showModal(); });
    on(ui->CmdAggiorna, &QPushButton::clicked, [this] { CmdAggiorna_Click(); });
    on(ui->cmdAllegati, &QPushButton::clicked, [] { DocGestione::instance().showModal(); });
    on(ui->cmdAutocertificato, &QPushButton::clicked, [this] { cmdAutocertificato_Click(); });
    on(ui->cmdRichiediRev, &QPushButton::clicked, [this] { cmdRichiediRev_Click(); });
    on(ui->cmdSbloccoPratica, &QPushButton::clicked, [] { frmSbloccoPratica::instance().showModal(); });
    on(ui->cmdStampaInvia, &QPushButton::clicked, [] { StTrasm::instance().showModal(); });
    on(ui->CmdStIIR1, &QPushButton::clicked, [this] { CmdStIIR1_Click(); });
    on(ui->cmdHelp, &QPushButton::clicked, [] { MostraAiuto(kAiutoRendiconti); });
    on(ui->CmdEsci, &QPushButton::clicked, [this] { unload(); });
}

FrmRendiconti::~FrmRendiconti() = default;

void FrmRendiconti::onLoad() {
    setHelpContext(kAiutoRendiconti);
    ui->lblTitolo_0->setText(TitoloRendiconto());
    ui->StbInfPanel1->setText(PannelloOperatoreRendiconto());
    ui->StbInfPanel2->setText(PannelloPraticaRendiconto());
    ui->LblNumPrat->setText(g_NumPratica);
    const bool provincia = ProvinciaRendicontoVisibile(g_ProvPratica);
    for (QWidget* w : std::initializer_list<QWidget*>{ui->Shape4, ui->Label1, ui->lblProvPratica})
        w->setVisible(provincia);
    if (provincia) ui->lblProvPratica->setText(g_ProvPratica);

    const Immagini& immagini = Immagini::instance();
    ui->CmdEsci->setIcon(immagini.immagine(QStringLiteral("imgExit")));
    ui->cmdHelp->setIcon(immagini.immagine(QStringLiteral("imgHelp")));
    const StatoComandiRendiconto stato = StatiComandiRendiconto();
    ui->cmdAutocertificato->setIcon(immagini.immagine(stato.autocertificato ? QStringLiteral("imgAutocertificato")
                                                                            : QStringLiteral("imgAutocertificatoD")));
    ui->cmdAutocertificato->setEnabled(stato.autocertificato);
    ui->lblAutocertificato->setEnabled(stato.autocertificato);
    if (stato.richiediRevisore) {
        ui->cmdRichiediRev->setIcon(immagini.immagine(*stato.richiediRevisore ? QStringLiteral("RichRevisore")
                                                                              : QStringLiteral("RichRevisoreD")));
        ui->cmdRichiediRev->setEnabled(*stato.richiediRevisore);
        ui->lblRichiediRev->setEnabled(*stato.richiediRevisore);
    }
    ui->cmdSbloccoPratica->setEnabled(true);
    ui->lblSbloccoPratica->setEnabled(true);
    ui->cmdStampaInvia->setEnabled(true);
    ui->lblStampaInvia->setEnabled(true);
    ImpostaColoriValuta();
    PrimaAttivazioneRend = true;
    // Inet keeps its own time limit: a request that never ends gives the
    // window back once it expires.
    ui->cmdAzInt->setIcon(
        immagini.immagine(stato.committenti ? QStringLiteral("imgCommittenti") : QStringLiteral("imgCommittentiDis")));
    ui->cmdAzInt->setEnabled(stato.committenti);

    // The section commands' own pictures.
    const QList<QPair<QPushButton*, const char*>> figure{{ui->CmdFrontespizio, "imgRendiconto"},
                                                         {ui->cmdSez1, "imgRendiconto"},
                                                         {ui->cmdSez2, "imgRendiconto"},
                                                         {ui->cmdSez3_4, "imgRendiconto"},
                                                         {ui->cmdSez5, "imgSelezion"},
                                                         {ui->cmdAllegati, "imgSelezion"},
                                                         {ui->cmdStampaInvia, "imgStampa"},
                                                         {ui->cmdSbloccoPratica, "imgSend"},
                                                         {ui->CmdStIIR1, "imgStampa"},
                                                         {ui->CmdAggiorna, "imgScarica"}};
    for (const auto& [comando, figura] : figure) comando->setIcon(immagini.immagine(QLatin1String(figura)));

    // The second revision's print windows: the M and the P layout.
    const bool secondaRevisione = g_Decentrato == QLatin1String("M") || g_Decentrato == QLatin1String("P");
    ui->CmdStIIR1->setEnabled(secondaRevisione);
    ui->lblStIIR1->setEnabled(secondaRevisione);
}

void FrmRendiconti::CmdStIIR1_Click() {
    if (kl::MsgBox(QStringLiteral("Confermando l'operazione verrà effettuata la stampa del modello R1 relativo alla "
                                  "seconda revisione. Procedere?"),
                   kl::vbYesNo, QStringLiteral("Stampa modello R1 seconda Revisione")) != kl::Answer::Yes)
        return;
    try {
        ApriDbVX7310();
    } catch (const kl::AppError&) {
        ChiudiDbVX7310();
        kl::MsgBox(QStringLiteral("La base dati di VX7310 non è accessibile in modalità esclusiva."));
        return;
    }
    struct Chiusura {
        ~Chiusura() { ChiudiDbVX7310(); }
    } chiusura;
    // The form asked for here is the whole one, printed as at start-up,
    // whatever kind and section an earlier print-control window left.
    g_TipoStampa.clear();
    g_SezioneDaStampare.clear();
    if (g_Decentrato == QLatin1String("M"))
        StRendicontiII::instance().showModal();
    else if (g_Decentrato == QLatin1String("P"))
        StRendicontiII_P::instance().showModal();
}

void FrmRendiconti::onActivate() {
    MostraDataRichiestaRevisore();
    // Back from the service login while the first download runs: the
    // download's own activation goes on once it has ended.
    if (occupata()) return;
    if (PrimaAttivazioneRend) {
        PrimaAttivazioneRend = false;
        const EsitoPrimaAttivazione esito = richiesta([this] { return PrimaAttivazioneRendiconto(*this); });
        if (esito == EsitoPrimaAttivazione::Chiusa) {
            unload();
            return;
        }
    }
    const std::optional<bool> trasmesso = RendicontoTrasmessoPrimaAttivita();
    if (!trasmesso) {
        AvvisaPraticaNonPiuPresente();
        unload();
        return;
    }
    ui->lblTrasm->setVisible(*trasmesso);
}

void FrmRendiconti::onQueryUnload(bool& cancel, kl::UnloadMode mode) {
    if (occupata() && mode != kl::UnloadMode::AppWindows) cancel = true;
}

void FrmRendiconti::MostraDataRichiestaRevisore() {
    const QString data = TestoDataRichiestaRevisore(g_NumPratica);
    ui->maskDataRichiesta->setText(data);
    ui->maskDataRichiesta->setVisible(!data.isEmpty());
}

QList<QPushButton*> FrmRendiconti::comandi() const { return findChildren<QPushButton*>(); }

void FrmRendiconti::statoInet(int stato) {
    BarraFinestra barra(*ui->PrgBar);
    OpzioniStato opzioni;
    opzioni.etichettaStato = [this](const QString& testo) {
        ui->LblInf2->setText(testo);
        ui->LblInf2->repaint();
    };
    opzioni.barra = &barra;
    GestisciStatoTrasferimento(stato, Inet, statoTrasferimento(), opzioni);
}

void FrmRendiconti::mostraAttesa(bool visibile) {
    ui->PanAttesa->setVisible(visibile);
    ui->PanAttesa->repaint();
}

void FrmRendiconti::impostaInfo(const QString& testo) { ui->LblInf->setText(testo); }

void FrmRendiconti::mostraAccessoServizi() { FrmPwd::instance().showModal(); }

void FrmRendiconti::impostaDidascalia(const QString& testo) { ui->LblInf2->setText(testo); }
void FrmRendiconti::impostaMassimo(int massimo) { ui->PrgBar->setMaximum(massimo); }
void FrmRendiconti::impostaValore(int valore) { ui->PrgBar->setValue(valore); }
int FrmRendiconti::massimo() const { return ui->PrgBar->maximum(); }
int FrmRendiconti::valore() const { return ui->PrgBar->value(); }
void FrmRendiconti::ridisegnaAttesa() { ui->PanAttesa->repaint(); }

// The standard update or the re-download of the transmitted consuntivo,
// with every command disabled meanwhile.
void FrmRendiconti::CmdAggiorna_Click() {
    richiesta([this] {
        AggiornaPraticaRendiconti(
            *this, copieRiscarico_, [] { FrmSceltaTipoScarico::instance().showModal(); },
            [this](bool abilitata) { setEnabled(abilitata); });
    });
}

void FrmRendiconti::cmdSez1_Click() {
    g_ModoSezione = QStringLiteral("CONSUNTIVO");
    AvvisaPraticaBloccata();
    Sez1_SelCorso::instance().showModal();
}

// The client companies of the consuntivo need a screen of at least
// 1024 x 768 pixels.
void FrmRendiconti::cmdAzInt_Click() {
    const QSize schermo = DimensioneSchermo();
    if (!RisoluzioneSufficienteCommittenti(schermo.width(), schermo.height())) return;
    AvvisaPraticaBloccata();
    Sez1_Committenti_SelCorso::instance().showModal();
}

void FrmRendiconti::cmdAutocertificato_Click() {
    if (AccessoCertificazioneRiconosciuto()) Riconosciuto::instance().showModal();
}

void FrmRendiconti::cmdSez2_Click() {
    AvvisaConsuntivoStampatoSezione();
    Sez2::instance().showModal();
}

void FrmRendiconti::cmdSez3_4_Click() {
    AvvisaConsuntivoStampatoSezione();
    Sez3_4::instance().showModal();
}

void FrmRendiconti::cmdRichiediRev_Click() {
    const bool consentita = richiesta(
        [this] { return RichiestaRevisoreConsentita(*this, [] { return FrmAggTabDecod::instance().scarica(); }); });
    if (consentita) RichiestaRevisore::instance().showModal();
}

#include "moc_FrmRendiconti.cpp"
