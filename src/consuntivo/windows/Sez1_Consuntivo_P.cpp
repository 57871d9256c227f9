// The window's spine: its loading by directive and mode, the first
// activation (activity kind, whether it started, the tabs, the read-only
// states), cancellation, help, the approved-data print and the closing.

#include "consuntivo/windows/Sez1_Consuntivo_P.h"

#include "ui_Sez1_Consuntivo_P.h"

#include "consuntivo/windows/Sez1Activation.h"
#include "consuntivo/windows/Sez1SpendingColumns.h"
#include "consuntivo/windows/Sez1StatusLabels.h"
#include "consuntivo/windows/Sez1WindowHeader.h"

#include "consuntivo/PercentageSummary.h"
#include "consuntivo/ReportableActivity.h"
#include "consuntivo/Sez1Closing.h"
#include "consuntivo/Sez1PActivity.h"
#include "core/ActivityLookups.h"
#include "core/DirectivePredicates.h"
#include "core/Globals.h"
#include "core/HelpDisplay.h"
#include "core/LocalReads.h"
#include "core/windows/Immagini.h"
#include "core/windows/SelectedCriteria.h"
#include "declaration/windows/DeclarationGrid.h"
#include "platform/base/EndProgram.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Database.h"
#include "platform/db/DbErrors.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guarded.h"
#include "platform/ui/Twips.h"
#include "r1print/control/ApprovedDataPrint.h"
#include "selection/windows/Sez1_SelCorso.h"
#include "services/ServiceProtocol.h"

#include <QComboBox>
#include <QHeaderView>
#include <QSignalBlocker>
#include <QTimer>

namespace {

const QString kConsuntivo = QStringLiteral("CONSUNTIVO");
const QString kRiconosciuto = QStringLiteral("RICONOSCIUTO");

}  // namespace

Sez1_Consuntivo_P::Variabili& Sez1_Consuntivo_P::variabili() {
    static Variabili v;
    return v;
}

Sez1_Consuntivo_P::Sez1_Consuntivo_P()
    : ui(std::make_unique<Ui::Sez1_Consuntivo_P>()), attivazione_([this] { passiAttivazione(); }) {
    ui->setupUi(this);
    speseConsuntivo_ = std::make_unique<DeclarationGrid>(ui->dbGridSpese_C);
    speseRiconosciuto_ = std::make_unique<DeclarationGrid>(ui->GridSpese_R);
    PreparaGriglieSpeseSez1({speseConsuntivo_.get(), speseRiconosciuto_.get()}, true);

    on(ui->cmdAiuto, &QToolButton::clicked, [] { MostraAiuto(variabili().ContestoAiuto); });
    on(ui->CmdAnnul, &QPushButton::clicked, [this] { CmdAnnul_Click(); });
    on(ui->CmdConfer, &QPushButton::clicked, [this] { CmdConfer_Click(); });
    on(ui->cmdCancella, &QPushButton::clicked, [this] { cmdCancella_Click(); });
    on(ui->CmdSTdettaglioAtt18, &QPushButton::clicked, [this] { CmdSTdettaglioAtt18_Click(); });
    on(ui->cmd_RiepilogoPercent, &QPushButton::clicked, [this] { cmd_RiepilogoPercent_Click(); });
    on(ui->CmdScaricaAssunzioni, &QPushButton::clicked, [this] { CmdScaricaAssunzioni_Click(); });
    on(&inet_, &kl::HttpTransfer::StateChanged,
       [this](int stato) { GestisciStatoTrasferimento(stato, inet_, statoTrasferimento()); });
    collegaCampi();
    collegaSpese();
}

Sez1_Consuntivo_P::~Sez1_Consuntivo_P() = default;

void Sez1_Consuntivo_P::onLoad() {
    Variabili& v = variabili();
    ui->cmdAiuto->setEnabled(true);
    ui->cmdAiuto->setIcon(QIcon(Immagini::instance().immagine(QStringLiteral("imgHelp"))));
    ui->CmdSTdettaglioAtt18->setIcon(QIcon(Immagini::instance().immagine(QStringLiteral("imgStampa"))));
    ui->CmdSTdettaglioAtt18->setEnabled(true);
    ui->CmdConfer->setEnabled(true);
    // Deletable only once the loading found saved data.
    ui->cmdCancella->setEnabled(false);
    for (QWidget* c : {ui->cmdCompAut, ui->cmdCopia_R, ui->cmd_RiepilogoPercent}) c->setEnabled(true);
    m_TrasferimentoRiuscito = false;
    if (g_RilevaAssunzioni == QLatin1String("S") || g_RilevaAssunzioni == QLatin1String("N")) {
        const bool valoreAtteso = g_RilevaAssunzioni == QLatin1String("S");
        ui->frVA_C->setVisible(valoreAtteso);
        ui->frVA_R->setVisible(valoreAtteso);
        for (QWidget* spese : {static_cast<QWidget*>(ui->Frame11), static_cast<QWidget*>(ui->FrameSpese_R)})
            kl::Window::moveInTwips(*spese, kl::pixelsToTwipsX(spese->x()), valoreAtteso ? 2040 : 1200,
                                    kl::pixelsToTwipsX(spese->width()), valoreAtteso ? 2700 : 3540);
        if (valoreAtteso && g_CodDiret == 3) {
            for (QGroupBox* f : {ui->frVA_C, ui->Frame7, ui->frVA_R}) f->setTitle(QStringLiteral("Allievi Assunti"));
            ui->txtVA_R->setEnabled(false);
            ui->CmdScaricaAssunzioni->setVisible(true);
            ui->CmdScaricaAssunzioni->setEnabled(!g_RendicontoTrasmesso);
        }
    }
    if (g_ModoSezione == kConsuntivo) {
        setWindowTitle(QStringLiteral("Sez. 1 - Dati di Consuntivo"));
        ui->SSTab1->setTabVisible(2, false);
        ui->SSTab1->setTabEnabled(2, false);
        v.ContestoAiuto = 20700;
        v.AllieviRendicontabili = false;
        ui->cmd_RiepilogoPercent->setVisible(false);
    } else if (g_ModoSezione == kRiconosciuto) {
        setWindowTitle(QStringLiteral("Sez. 1 - Dati Riconosciuto Certificato"));
        ui->SSTab1->setTabVisible(2, true);
        ui->SSTab1->setTabEnabled(2, true);
        v.ContestoAiuto = 30030;
        v.AllieviRendicontabili = AttivitaConAllieviRendicontabili(g_IdAttivita);
    }
    setHelpContext(v.ContestoAiuto);
    g_PrimaAttivazioneSez1 = true;
    QTableWidget* maturato = ui->GrdMaturato;
    maturato->setColumnCount(2);
    maturato->setRowCount(0);
    maturato->setHorizontalHeaderLabels({QString(), QStringLiteral("Totale Preventivo")});
    maturato->verticalHeader()->setVisible(false);
    maturato->setColumnWidth(0, kl::twipsToPixelsX(7470));
    maturato->setColumnWidth(1, kl::twipsToPixelsX(3465));
    maturato->horizontalHeaderItem(0)->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    maturato->horizontalHeaderItem(1)->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    CaricaCausaliSoppressione();
    ui->lblNonRendicontato->setVisible(false);
    v.RiaperturaAutomatica = g_RiaperturaAutomatica;
}

void Sez1_Consuntivo_P::onActivate() {
    update();
    attivazione_.shown();
}

// A database error of the first activation is told once, as any error of a
// handler, and the window closes: nothing was saved, and a half-loaded
// window must not be edited. The end of the program goes on to the caller.
void Sez1_Consuntivo_P::passiAttivazione() {
    if (!g_PrimaAttivazioneSez1) return;
    g_PrimaAttivazioneSez1 = false;
    const bool fatta = kl::guarded([this] { primaAttivazione(); });
    kl::stopIfProgramEnded();
    if (!fatta) QTimer::singleShot(0, this, [this] { kl::guarded([this] { unload(); }); });
}

void Sez1_Consuntivo_P::primaAttivazione() {
    Variabili& v = variabili();
    MostraIntestazioneSez1(*this, ui->lblAttivitaFormativa, ui->lblIdOperazione,
                           {ui->lblIdOperazione, ui->lblOperazioneEtichetta, ui->ShapeOperazoine});
    ApriCorsoSez1(m_rsCorso);
    decidiAttivita();
    if (g_ModoSezione == kConsuntivo) {
        CaricaSez1ConsuntivoP();
        ui->txtAllRendicontabili->setVisible(false);
        ui->lblAllRendicontabili->setVisible(false);
    } else if (g_ModoSezione == kRiconosciuto) {
        CaricaSez1ConsuntivoP();
        for (QWidget* c : {ui->txtDataFineGG, ui->txtDataFineMM, ui->txtDataFineAA}) c->setEnabled(false);
        ui->lblFineCorso->setVisible(false);
        for (QWidget* c : {ui->Frame10, ui->Frame9, ui->Frame11}) c->setEnabled(false);
        CaricaSez1RiconosciutoP();
        ui->txtAllRendicontabili->setEnabled(v.AllieviRendicontabili);
        ui->txtAllRendicontabili->setVisible(v.AllieviRendicontabili);
        ui->lblAllRendicontabili->setVisible(v.AllieviRendicontabili);
    }
    applicaSolaLettura();
    v.DatiModificati = false;
}

// The kind from the activity's row, then whether it started. A kind none of
// the four counts as not started: an earlier opening's answer must not
// carry over to another activity.
void Sez1_Consuntivo_P::decidiAttivita() {
    variabili().AttivitaAvviata = false;
    g_TipologiaCorso = TipologiaSez1P(m_rsCorso->field("TipoAttivita"), m_rsCorso->field("ProgrAccorp"),
                                      g_StrutturaProgetto, g_TipologiaCorso);
    if (GruppoTipologiaSez1P(g_TipologiaCorso) == GruppoSez1P::Nessuno) return;
    variabili().AttivitaAvviata =
        AttivitaRendicontabileSez1(g_TipologiaCorso, g_IdAttivita, g_IdCorsoPrincipaleCorrente, g_IdCorsoPadre);
}

void Sez1_Consuntivo_P::applicaSolaLettura() {
    const SolaLetturaSez1P stato =
        StatoSolaLetturaSez1P(valoreVero(m_rsCorso->field("RendicontoTrasmesso")), g_ModoSezione, g_IdAttivita);
    if (stato == SolaLetturaSez1P::Trasmesso) {
        AvvisaRendicontoTrasmessoSez1(ui->SSTab1);
        finestraSolaLettura();
    } else if (stato == SolaLetturaSez1P::Committenti) {
        finestraSolaLettura();
        ui->SSTab1->setCurrentIndex(0);
    }
}

void Sez1_Consuntivo_P::finestraSolaLettura() {
    ui->CmdAnnul->setText(QStringLiteral("Esci"));
    ui->CmdAnnul->setFocus();
    for (QWidget* c : std::initializer_list<QWidget*>{ui->txtDataFineGG,   ui->txtDataFineMM,  ui->txtDataFineAA,
                                                      ui->txtTotOreT_C,    ui->txtTotOreP_C,   ui->txtTotOreS_C,
                                                      ui->txtTotOre_C,     ui->txtOreTeoria_R, ui->txtOrePratica_R,
                                                      ui->txtOreStage_R,   ui->txtTotOre_R,    ui->chkNonRendicontato,
                                                      ui->cmbCausaleSoppr, ui->txtDataSopprGG, ui->txtDataSopprMM,
                                                      ui->txtDataSopprAA,  ui->txtMaschi_C,    ui->txtFemmine_C,
                                                      ui->txtAllM_R,       ui->txtAllF_R,      ui->txtVA_C,
                                                      ui->txtVA_R,         ui->cmdIns_C,       ui->CmdConfer,
                                                      ui->cmdCompAut,      ui->cmdIns_R,       ui->cmdCopia_R})
        c->setEnabled(false);
    impostaCancellabili(false);
    if (!ui->txtNumAllContPriv->isHidden()) {
        ui->txtNumAllContPriv->setEnabled(false);
        ui->txtNumAllContPrivRicon->setEnabled(false);
    }
}

void Sez1_Consuntivo_P::CmdAnnul_Click() {
    if (ui->CmdAnnul->text() != QLatin1String("Esci")) {
        const QString titolo = g_ModoSezione == kRiconosciuto ? QStringLiteral("Sez.1 - Dati Riconosciuto")
                                                              : QStringLiteral("Sez.1 - Dati di Consuntivo");
        if (kl::MsgBox(QStringLiteral("Confermi annullamento dell'operazione ?"), kl::vbYesNo, titolo) !=
            kl::Answer::Yes)
            return;
    }
    g_RiapriConsuntivo = false;
    unload();
}

// The same print as the declaration's, in every run mode on the printer:
// one print run, so that a PDF file is written, or its failure told, when
// the command ends.
void Sez1_Consuntivo_P::CmdSTdettaglioAtt18_Click() {
    SoloPuntatore puntatore;
    StampaDettaglioAttivitaSelezionata(g_IdAttivita, puntatore, false);
}

// The window does not close while the hired trainees' request runs: the
// transfer object would be left with a reply for no one.
void Sez1_Consuntivo_P::onQueryUnload(bool& cancel, kl::UnloadMode mode) {
    if (inet_.StillExecuting() && mode == kl::UnloadMode::FormControlMenu) cancel = true;
}

void Sez1_Consuntivo_P::onUnload(bool& cancel) {
    (void)cancel;  // the closing is never refused
    ChiudiSez1PerModo(m_rsCorso.get(), true);
}

// The recognised total as the window shows it, split into delegated,
// indirect and realisation costs from the receipts database (opened shared
// for the reading, closed on every way out). A total that is no number is
// an error of the command, reported once.
void Sez1_Consuntivo_P::cmd_RiepilogoPercent_Click() {
    const double totale = kl::CDbl(kl::Variant(ui->lblTot_E_R->text()));
    const ImportiRiepilogoPercentuali importi = LeggiImportiRiepilogoPercentuali(g_IdAttivita, totale);
    const PercentualiRiepilogo percentuali =
        totale > 0 ? CalcolaPercentualiRiepilogo(importi, false, {.centoPerParte = true}) : PercentualiRiepilogo{};
    kl::MsgBox(TestoRiepilogoPercentuali(kl::CStr(kl::Variant::fromDouble(totale)), importi, percentuali,
                                         {.formaSez1P = true}),
               kl::vbOKOnly, QStringLiteral("Riepilogo Percentuali importi Riconosciuti"));
}

#include "moc_Sez1_Consuntivo_P.cpp"
