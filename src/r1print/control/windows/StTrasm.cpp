#include "r1print/control/windows/StTrasm.h"

#include "ui_StTrasm.h"

#include "core/DirectivePredicates.h"
#include "core/Globals.h"
#include "core/PrinterSetup.h"
#include "core/windows/Immagini.h"
#include "platform/base/AppError.h"
#include "platform/db/DbErrors.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guarded.h"
#include "platform/ui/RunMode.h"
#include "platform/ui/widgets/ClickableLabels.h"
#include "r1print/control/ApprovedDataPrint.h"
#include "r1print/control/MaturatiPrint.h"
#include "r1print/control/R1PrintGlobals.h"
#include "r1print/control/windows/R1PrintForm.h"
#include "receipts/ConnectionScope.h"
#include "receipts/ReceiptsDatabaseCheck.h"
#include "services/DossierDataDownload.h"
#include "services/GateUnlockRequests.h"
#include "services/OperatorCodeCheck.h"
#include "services/PartnerDelegationDownload.h"
#include "services/windows/FrmAggTabDecod.h"
#include "transmission/windows/Invia.h"

#include <QMouseEvent>
#include <QRadioButton>

#include <optional>

namespace {

constexpr int kAiutoStTrasm = 21200;

// The sections of the option array OptSez, by index.
const QStringList kSezioni = {QStringLiteral("Frontespizio"), QStringLiteral("Sez1"),          QStringLiteral("Sez2"),
                              QStringLiteral("Sez34"),        QStringLiteral("Sez5a"),         QStringLiteral("Sez5b"),
                              QStringLiteral("NonRend"),      QStringLiteral("ContoEconomico")};
const QString kContoEconomico = QStringLiteral("ContoEconomico");

}  // namespace

StTrasm::StTrasm() : ui(std::make_unique<Ui::StTrasm>()), etichette_(new kl::ClickableLabels(this)) {
    ui->setupUi(this);
    barra_ = std::make_unique<BarraFinestra>(*ui->PrgBar);
    on(ui->optSoloCompilate, &QRadioButton::clicked, [this] { optSoloCompilate_Click(); });
    on(ui->optTutto, &QRadioButton::clicked, [this] {
        g_TipoStampa = QStringLiteral("MODULO-VUOTO");
        g_SezioneDaStampare.clear();
        ui->PanSez->setVisible(false);
    });
    on(ui->Option1, &QRadioButton::clicked, [this] { sezioneSingola(QStringLiteral("BOZZA-SINGOLA")); });
    on(ui->Option2, &QRadioButton::clicked, [this] { sezioneSingola(QStringLiteral("ANTEPRIMA")); });
    for (auto [indice, opzione] : controlArray<QRadioButton>(QStringLiteral("OptSez")).asKeyValueRange())
        on(opzione, &QRadioButton::clicked, [this, i = indice] { OptSez_Click(i); });
    on(ui->cmdStBozza, &QPushButton::clicked, [this] { comandi_.run([this] { cmdStBozza_Click(); }); });
    on(ui->cmdImpostaPrinter, &QPushButton::clicked,
       [this] { comandi_.run([] { ImpostaStampante(QStringLiteral("Mod. R1")); }); });
    on(ui->CmdStMaturati, &QPushButton::clicked, [this] { comandi_.run([this] { CmdStMaturati_Click(); }); });
    on(ui->CmdSTdettaglioAtt18, &QPushButton::clicked,
       [this] { comandi_.run([this] { CmdSTdettaglioAtt18_Click(); }); });
    on(ui->cmdRitorna, &QPushButton::clicked, [this] {
        if (!comandi_.any()) cmdRitorna_Click();
    });
    on(ui->cmdInvia1, &QPushButton::clicked, [this] { comandi_.run([this] { cmdInvia1_Click(); }); });

    etichette_->addLabel(ui->lblStBozza, [this] { ui->cmdStBozza->click(); });
    etichette_->addLabel(
        ui->LblInvia1, [this] { ui->cmdInvia1->click(); }, [this] { return ui->cmdInvia1->isEnabled(); });
    etichette_->addLabel(ui->lblImpostaPrinter, [this] { ui->cmdImpostaPrinter->click(); });
    etichette_->addLabel(ui->LblMaturati, [this] { ui->CmdStMaturati->click(); });
    etichette_->addLabel(ui->LblRitorna, [this] { ui->cmdRitorna->click(); });
    etichette_->addCommand(ui->cmdStBozza, ui->lblStBozza);
    etichette_->addCommand(ui->cmdInvia1, ui->LblInvia1);
    etichette_->addCommand(ui->cmdImpostaPrinter, ui->lblImpostaPrinter);
    etichette_->addCommand(ui->CmdStMaturati, ui->LblMaturati);
    etichette_->addCommand(ui->cmdRitorna, ui->LblRitorna);
    for (QWidget* sfondo : std::initializer_list<QWidget*>{ui->FraBozza, ui->optSoloCompilate, ui->optTutto})
        etichette_->addBackground(sfondo);

    on(&Inet, &kl::HttpTransfer::StateChanged,
       [this](int stato) { GestisciStatoTrasferimento(stato, Inet, statoTrasferimento()); });
}

StTrasm::~StTrasm() = default;

void StTrasm::onLoad() {
    setHelpContext(kAiutoStTrasm);
    const Immagini& immagini = Immagini::instance();
    ui->cmdStBozza->setIcon(immagini.immagine(QStringLiteral("imgStBozza")));
    ui->cmdInvia1->setIcon(immagini.immagine(QStringLiteral("imgMail")));
    ui->cmdRitorna->setIcon(immagini.immagine(QStringLiteral("imgExit")));
    ui->CmdSTdettaglioAtt18->setIcon(immagini.immagine(QStringLiteral("imgStampa")));
    ui->cmdImpostaPrinter->setIcon(immagini.immagine(QStringLiteral("imgStampa")));
    ui->CmdStMaturati->setIcon(immagini.immagine(QStringLiteral("imgStampa")));
    ui->cmdStBozza->setEnabled(true);
    ui->cmdRitorna->setEnabled(true);
    ui->CmdSTdettaglioAtt18->setEnabled(true);
    ui->cmdInvia1->setEnabled(true);
    ui->LblInvia1->setEnabled(true);
    ui->CmdStMaturati->setVisible(true);
    ui->LblMaturati->setVisible(true);
    ui->PanAttesa->setVisible(false);

    g_SezioneDaStampare.clear();
    ui->optSoloCompilate->setChecked(true);
    optSoloCompilate_Click();
    ui->Option2->setVisible(g_ModoEsecuzione == QLatin1String("DEBUG"));
    ui->OptSez_7->setVisible(g_VociSpesaValide == QLatin1String("fghil") ||
                             g_VociSpesaValide == QLatin1String("mnopq") || DirettivaAssocMacrovoci());
}

void StTrasm::onActivate() { repaint(); }

void StTrasm::onQueryUnload(bool& cancel, kl::UnloadMode mode) {
    // A command still running works on the window, its transfer object and
    // its reply members.
    if ((comandi_.any() || Inet.StillExecuting()) && mode != kl::UnloadMode::AppWindows) cancel = true;
}

void StTrasm::mousePressEvent(QMouseEvent* evento) {
    kl::guarded([this, evento] {
        // A press that a control under the mouse let through (the section
        // panel between its options, a frame, a caption) is no click on the
        // background.
        if (!ui->PanSez->isVisible() || childAt(evento->position().toPoint())) return;
        ui->optSoloCompilate->setChecked(true);
        optSoloCompilate_Click();
    });
    kl::Form<StTrasm>::mousePressEvent(evento);
}

void StTrasm::mostraAttesa(bool visibile) {
    ui->PanAttesa->setVisible(visibile);
    ui->PanAttesa->repaint();
}

void StTrasm::Clessidra(bool attesa) {
    if (attesa)
        PuntatoreAttesa();
    else
        PuntatoreNormale();
}

void StTrasm::PannelloAttesa(bool visibile) { mostraAttesa(visibile); }

void StTrasm::didascaliaAttesa(const QString& testo) {
    ui->lblMsgAttesa->setText(testo);
    ui->lblMsgAttesa->repaint();
}

bool StTrasm::MostraScaricoTabelleDecodifica() { return FrmAggTabDecod::instance().scarica(); }

void StTrasm::MostraInvio() { Invia::instance().showModal(); }

void StTrasm::cmdInvia1_Click() { StampaDefinitivaETrasmissione(*this); }

void StTrasm::optSoloCompilate_Click() {
    g_TipoStampa = QStringLiteral("SEZIONI-COMPILATE");
    g_SezioneDaStampare.clear();
    ui->PanSez->setVisible(false);
}

void StTrasm::sezioneSingola(const QString& tipo) {
    g_TipoStampa = tipo;
    ui->OptSez_0->setChecked(true);
    OptSez_Click(0);
    ui->PanSez->setVisible(true);
}

void StTrasm::OptSez_Click(int indice) {
    if (indice >= 0 && indice < kSezioni.size()) g_SezioneDaStampare = kSezioni.at(indice);
}

void StTrasm::cmdStBozza_Click() {
    g_StampaModuloVuoto = ui->optTutto->isChecked();
    try {
        if (g_SezioneDaStampare != kContoEconomico) {
            StampaR1_M_P_NEW();
        } else {
            // The income statement reads the receipts database, which
            // nobody else may use meanwhile.
            DbVX7310Scope esclusivo;
            StampaR1_M_P_NEW();
        }
    } catch (const kl::AppError& errore) {
        kl::MsgBox(errore.number() == kl::dberr::DatabaseOpenedExclusively
                       ? QStringLiteral("Per poter effettuare la stampa del 'Conto Economico' è necesario che "
                                        "nessun altro utente sia connesso alla base dati di VX7310.")
                       : QStringLiteral("Si è verificato un errore di accesso ai dati di VX7310, stampa non "
                                        "effettuabile."),
                   kl::vbOKOnly);
    }
}

void StTrasm::CmdStMaturati_Click() {
    EseguiStampa({.titolo = QStringLiteral("Stampa Maturati"),
                  .nomeStampa = QStringLiteral("Stampa Maturati"),
                  .avvisaFine = true},
                 [this] { StampaMaturatiRideterminati(CRStampaMat, *this, OpzioniMaturatiStTrasm()); });
}

void StTrasm::CmdSTdettaglioAtt18_Click() { StampaDettaglioAttivitaApprovate(*this); }

bool StTrasm::ControllaCambioCodiceOperatore() {
    return ::ControllaCambioCodiceOperatore(*this, {.rifiutoSuTreRighe = true});
}

bool StTrasm::ConsentiInvioRendiconto() { return ::ConsentiInvioRendiconto(*this, m_Campi); }

bool StTrasm::ScaricaDatiPratiche() { return ::ScaricaDatiPratiche(*this, InterruttoreTest::VarianteTEST); }

QString StTrasm::VerificaRichiestaSblocco() { return ::VerificaRichiestaSblocco(*this, m_Sblocco); }

bool StTrasm::AnnullaRichiestaSblocco() { return ::AnnullaRichiestaSblocco(*this, m_Sblocco); }

bool StTrasm::ScaricaPartnerEdelegheVX7310() {
    return ::ScaricaPartnerEdelegheVX7310(*this, InterruttoreTest::Nessuno);
}

void StTrasm::cmdRitorna_Click() {
    PuntatoreNormale();
    unload();
}

#include "moc_StTrasm.cpp"
