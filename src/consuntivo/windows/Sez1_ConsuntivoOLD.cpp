#include "consuntivo/windows/Sez1_ConsuntivoOLD.h"

#include "ui_Sez1_ConsuntivoOLD.h"

#include "consuntivo/ReportableActivity.h"
#include "consuntivo/Sez1ActivityKind.h"
#include "consuntivo/Sez1Closing.h"
#include "consuntivo/windows/Sez1Activation.h"
#include "consuntivo/windows/Sez1MaturatoGrid.h"
#include "consuntivo/windows/Sez1StatusLabels.h"
#include "consuntivo/windows/Sez1WindowHeader.h"
#include "core/ActivityLookups.h"
#include "core/DirectivePredicates.h"
#include "core/FinalReportState.h"
#include "core/Globals.h"
#include "core/HelpDisplay.h"
#include "core/LocalReads.h"
#include "core/windows/Immagini.h"
#include "core/windows/SelectedCriteria.h"
#include "declaration/windows/DeclarationGrid.h"
#include "platform/base/AppError.h"
#include "platform/base/ErrorLog.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Database.h"
#include "platform/db/DbErrors.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Twips.h"
#include "selection/windows/ScreenPointer.h"
#include "selection/windows/Sez1_SelCorso.h"

#include <QComboBox>
#include <QSignalBlocker>

namespace {

const QString kModoConsuntivoOLD = QStringLiteral("CONSUNTIVO");
const QString kModoRiconosciutoOLD = QStringLiteral("RICONOSCIUTO");

}  // namespace

Sez1_ConsuntivoOLD::Sez1_ConsuntivoOLD()
    : ui(std::make_unique<Ui::Sez1_ConsuntivoOLD>()), attivazione_([this] { passiAttivazione(); }) {
    ui->setupUi(this);
    preparaGriglie();
    collegaCampi();
    on(ui->cmdAiuto, &QToolButton::clicked, [this] { MostraAiuto(ContestoAiuto); });
    on(ui->CmdAnnul, &QPushButton::clicked, [this] { CmdAnnul_Click(); });
    on(ui->cmdIns_C, &QPushButton::clicked, [this] { cmdIns_C_Click(); });
    on(ui->cmdIns_R, &QPushButton::clicked, [this] { cmdIns_R_Click(); });
    on(ui->cmdCompAut, &QPushButton::clicked, [this] { cmdCompAut_Click(); });
    // A double click on a statement grid presses its entry command.
    for (auto [griglia, comando] :
         {std::pair{ui->dbGridSpese_C, ui->cmdIns_C}, std::pair{ui->GridSpese_R, ui->cmdIns_R}})
        on(griglia, &QTableView::doubleClicked, [comando = comando] {
            if (comando->isEnabled()) comando->click();
        });
    on(ui->CmdConfer, &QPushButton::clicked, [this] { CmdConfer_Click(); });
    on(ui->cmdCancella, &QPushButton::clicked, [this] { cmdCancella_Click(); });
    on(ui->cmdCopia_R, &QPushButton::clicked, [this] { cmdCopia_R_Click(); });
    on(ui->cmd_RiepilogoPercent, &QPushButton::clicked, [this] { cmd_RiepilogoPercent_Click(); });
    on(ui->cmdIns_60, &QPushButton::clicked, [this] { cmdIns_60_Click(); });
    on(ui->SSTab1, &QTabWidget::currentChanged, [this] { SSTab1_Click(); });
}

Sez1_ConsuntivoOLD::~Sez1_ConsuntivoOLD() = default;

bool Sez1_ConsuntivoOLD::schedaAbilitata(int indice) const { return schedeAbilitate_.at(std::size_t(indice)); }

void Sez1_ConsuntivoOLD::abilitaScheda(int indice, bool abilita) {
    schedeAbilitate_.at(std::size_t(indice)) = abilita;
    // A tab disabled under the current one moves the current tab: no tab
    // was chosen, so nothing else follows.
    const QSignalBlocker muto(ui->SSTab1);
    ui->SSTab1->setTabEnabled(indice, abilita);
}

qint32 Sez1_ConsuntivoOLD::SommaAllievi(const kl::Variant& maschi, const kl::Variant& femmine) {
    if (maschi.isNull() || femmine.isNull()) return 0;
    return kl::CLng(kl::Variant(kl::CDbl(maschi) + kl::CDbl(femmine)));
}

void Sez1_ConsuntivoOLD::onLoad() {
    g_Provenienza.clear();
    ui->cmdAiuto->setEnabled(true);
    ui->cmdAiuto->setIcon(QIcon(Immagini::instance().immagine(QStringLiteral("imgHelp"))));
    if (g_RilevaAssunzioni == QLatin1String("S") || g_RilevaAssunzioni == QLatin1String("N")) {
        const bool valoreAtteso = g_RilevaAssunzioni == QLatin1String("S");
        ui->frVA_C->setVisible(valoreAtteso);
        ui->frVA_R->setVisible(valoreAtteso);
        for (QWidget* spese : {static_cast<QWidget*>(ui->Frame11), static_cast<QWidget*>(ui->FrameSpese_R)})
            kl::Window::moveInTwips(*spese, kl::pixelsToTwipsX(spese->x()), valoreAtteso ? 2040 : 1200,
                                    kl::pixelsToTwipsX(spese->width()), valoreAtteso ? 2700 : 3540);
    }
    const bool riconosciuto = g_ModoSezione == kModoRiconosciutoOLD;
    if (g_ModoSezione == kModoConsuntivoOLD || riconosciuto) {
        setWindowTitle(riconosciuto ? QStringLiteral("Sez. 1 - Dati Riconosciuto Certificato")
                                    : QStringLiteral("Sez. 1 - Dati di Consuntivo"));
        for (int scheda : {2, 3}) {
            abilitaScheda(scheda, riconosciuto);
            const QSignalBlocker muto(ui->SSTab1);
            ui->SSTab1->setTabVisible(scheda, riconosciuto);
        }
        ContestoAiuto = riconosciuto ? 30030 : 20700;
        setHelpContext(ContestoAiuto);
        GestioneAllieviRendicontabili = riconosciuto && AttivitaConAllieviRendicontabili(g_IdAttivita);
    }
    g_PrimaAttivazioneSez1 = true;
    PreparaGrigliaMaturato(ui->GrdMaturato);
    CaricaCausaliSoppressione();
    ui->lblNonRendicontato->setVisible(false);
    RiaperturaAutomatica = g_RiaperturaAutomatica;
}

void Sez1_ConsuntivoOLD::onActivate() { attivazione_.shown(); }

void Sez1_ConsuntivoOLD::passiAttivazione() {
    if (g_Provenienza == QLatin1String("RICONOSCIUTORIDETERMINATO")) return;
    update();
    if (!g_PrimaAttivazioneSez1) return;
    g_PrimaAttivazioneSez1 = false;
    AttivazioneProtettaSez1(
        QStringLiteral("Sez1_ConsuntivoOLD"), [this] { primaAttivazione(); }, [this] { bloccaFinestra(); });
}

void Sez1_ConsuntivoOLD::primaAttivazione() {
    mostraIntestazione();
    ApriCorsoSez1(rsCorsi);
    g_TipologiaCorso =
        TipologiaCorsoSez1(rsCorsi->field("TipoAttivita"), rsCorsi->field("ProgrAccorp"), g_TipologiaCorso);
    AttivitaRendicontabile =
        AttivitaRendicontabileSez1(g_TipologiaCorso, g_IdAttivita, g_IdCorsoPrincipaleCorrente, g_IdCorsoPadre);
    if (g_ModoSezione == kModoConsuntivoOLD) {
        CaricaSez1ConsuntivoOLD();
        for (QWidget* c :
             {static_cast<QWidget*>(ui->txtAllRendicontabili), static_cast<QWidget*>(ui->lblAllRendicontabili),
              static_cast<QWidget*>(ui->cmd_RiepilogoPercent)})
            c->setVisible(false);
    } else if (g_ModoSezione == kModoRiconosciutoOLD) {
        CaricaSez1ConsuntivoOLD();
        for (QWidget* c : {ui->txtDataFineGG, ui->txtDataFineMM, ui->txtDataFineAA}) c->setEnabled(false);
        ui->lblFineCorso->setVisible(false);
        for (QWidget* c : {ui->Frame10, ui->Frame9, ui->Frame11}) c->setEnabled(false);
        CaricaSez1RiconosciutoOLD();
        ui->txtAllRendicontabili->setEnabled(GestioneAllieviRendicontabili);
        ui->txtAllRendicontabili->setVisible(GestioneAllieviRendicontabili);
        ui->lblAllRendicontabili->setVisible(GestioneAllieviRendicontabili);
    }
    applicaStatiSolaLettura();
    DatiModificati = false;
}

void Sez1_ConsuntivoOLD::mostraIntestazione() {
    MostraIntestazioneSez1(*this, ui->lblAttivitaFormativa, ui->lblIdOperazione,
                           {ui->lblIdOperazione, ui->lblOperazioneEtichetta, ui->ShapeOperazoine});
}

void Sez1_ConsuntivoOLD::applicaStatiSolaLettura() {
    if (valoreVero(rsCorsi->field("RendicontoTrasmesso"))) {
        AvvisaRendicontoTrasmessoSez1(ui->SSTab1);
        bloccaFinestra();
        ui->cmdIns_60->setEnabled(false);
        return;
    }
    // Asked whatever the mode, as the consuntivo's closing is judged on it.
    const bool tutteDecise = AttivitaNonRendicontateCommittenti();
    if (g_ModoSezione == kModoConsuntivoOLD && (g_RevisoreRichiesto || g_ConsuntivoStampato) && tutteDecise) {
        ui->SSTab1->setCurrentIndex(0);
        bloccaFinestra();
    }
}

void Sez1_ConsuntivoOLD::bloccaFinestra() {
    ui->CmdAnnul->setText(QStringLiteral("Esci"));
    ui->CmdAnnul->setFocus();
    for (QWidget* c : {static_cast<QWidget*>(ui->txtDataFineGG),
                       static_cast<QWidget*>(ui->txtDataFineMM),
                       static_cast<QWidget*>(ui->txtDataFineAA),
                       static_cast<QWidget*>(ui->txtTotOre_C),
                       static_cast<QWidget*>(ui->chkNonRendicontato),
                       static_cast<QWidget*>(ui->cmbCausaleSoppr),
                       static_cast<QWidget*>(ui->txtDataSopprGG),
                       static_cast<QWidget*>(ui->txtDataSopprMM),
                       static_cast<QWidget*>(ui->txtDataSopprAA),
                       static_cast<QWidget*>(ui->txtMaschi_C),
                       static_cast<QWidget*>(ui->txtFemmine_C),
                       static_cast<QWidget*>(ui->cmdIns_C),
                       static_cast<QWidget*>(ui->CmdConfer),
                       static_cast<QWidget*>(ui->cmdCompAut),
                       static_cast<QWidget*>(ui->txtDurata_R),
                       static_cast<QWidget*>(ui->txtAllM_R),
                       static_cast<QWidget*>(ui->txtAllF_R),
                       static_cast<QWidget*>(ui->cmdIns_R),
                       static_cast<QWidget*>(ui->cmdCopia_R),
                       static_cast<QWidget*>(ui->txtVA_C),
                       static_cast<QWidget*>(ui->txtVA_R)})
        c->setEnabled(false);
    impostaCancellazione(false);
    if (!ui->txtNumAllContPriv->isHidden()) {
        ui->txtNumAllContPriv->setEnabled(false);
        ui->txtNumAllContPrivRicon->setEnabled(false);
    }
}

// Whether stored section data may be deleted.
void Sez1_ConsuntivoOLD::impostaCancellazione(bool abilitata) {
    CancellazioneAbilitata = abilitata;
    ui->cmdCancella->setEnabled(abilitata);
}

void Sez1_ConsuntivoOLD::CmdAnnul_Click() {
    if (ui->CmdAnnul->text() != QLatin1String("Esci")) {
        const bool riconosciuto = g_ModoSezione == kModoRiconosciutoOLD;
        if (kl::MsgBox(QStringLiteral("Confermi annullamento dell'operazione ?"), kl::vbYesNo,
                       riconosciuto ? QStringLiteral("Sez.1 - Dati Riconosciuto")
                                    : QStringLiteral("Sez.1 - Dati di Consuntivo")) != kl::Answer::Yes)
            return;
    }
    g_RiapriConsuntivo = false;
    unload();
}

void Sez1_ConsuntivoOLD::onUnload(bool& cancel) {
    (void)cancel;  // the closing is never refused
    ChiudiSez1PerModo(rsCorsi.get());
}

#include "moc_Sez1_ConsuntivoOLD.cpp"
