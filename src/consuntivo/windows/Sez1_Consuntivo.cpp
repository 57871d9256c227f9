#include "consuntivo/windows/Sez1_Consuntivo.h"

#include "ui_Sez1_Consuntivo.h"

#include "consuntivo/ReportableActivity.h"
#include "consuntivo/Sez1Closing.h"
#include "consuntivo/windows/Sez1Activation.h"
#include "consuntivo/windows/Sez1MaturatoGrid.h"
#include "consuntivo/windows/Sez1StatusLabels.h"
#include "consuntivo/windows/Sez1WindowHeader.h"
#include "core/ActivityLookups.h"
#include "core/ClientCompanyPredicates.h"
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
#include "platform/db/Database.h"
#include "platform/db/DbErrors.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guarded.h"
#include "platform/ui/RunMode.h"
#include "platform/ui/Twips.h"
#include "receipts/FlatRateCifCreation.h"
#include "selection/windows/Sez1_SelCorso.h"
#include "services/ServiceGlobals.h"
#include "services/windows/ProgressBarLink.h"

#include <QComboBox>
#include <QSignalBlocker>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>

namespace sez1_consuntivo_window {

const QString kConsuntivo = QStringLiteral("CONSUNTIVO");
const QString kRiconosciuto = QStringLiteral("RICONOSCIUTO");
const QString kRideterminato = QStringLiteral("RICONOSCIUTORIDETERMINATO");
const QString kDueSpazi = QStringLiteral("valori nella griglia sovrastante)");

}  // namespace sez1_consuntivo_window

using namespace sez1_consuntivo_window;

Sez1_Consuntivo::Sez1_Consuntivo()
    : ui(std::make_unique<Ui::Sez1_Consuntivo>()), attivazione_([this] { passiAttivazione(); }) {
    ui->setupUi(this);
    barra_ = std::make_unique<BarraFinestra>(*ui->PrgBar);
    preparaGriglie();
    on(&inet_, &kl::HttpTransfer::StateChanged, [this](int stato) {
        OpzioniStato opzioni;
        opzioni.etichettaStato = [this](const QString& testo) { etichettaStato(testo); };
        opzioni.barra = barra_.get();
        GestisciStatoTrasferimento(stato, inet_, statoTrasferimento(), opzioni);
    });
    on(ui->cmdAiuto, &QToolButton::clicked, [this] { MostraAiuto(ContestoAiuto); });
    collegaCampi();
    // The loader ticks and clears the box to lay the window out: the
    // handler follows the box's state, whoever changes it.
    on(ui->chkNonRendicontato, &QCheckBox::stateChanged, [this] { chkNonRendicontato_Click(); });
    on(ui->cmd_RiepilogoPercent, &QPushButton::clicked,
       [this] { comandi_.run([this] { cmd_RiepilogoPercent_Click(); }); });
    on(ui->cmdAziComm, &QPushButton::clicked, [this] { comandi_.run([this] { cmdAziComm_Click(); }); });
    on(ui->CmdConfer, &QPushButton::clicked, [this] { comandi_.run([this] { CmdConfer_Click(); }); });
    on(ui->CmdAnnul, &QPushButton::clicked, [this] {
        if (!comandi_.any()) CmdAnnul_Click();
    });
    on(ui->cmdCancella, &QPushButton::clicked, [this] { comandi_.run([this] { cmdCancella_Click(); }); });
    on(ui->cmdIns_C, &QPushButton::clicked, [this] { comandi_.run([this] { cmdIns_C_Click(); }); });
    on(ui->cmdCompAut, &QPushButton::clicked, [this] { comandi_.run([this] { cmdCompAut_Click(); }); });
    on(ui->txtNumAllContPriv, &QLineEdit::editingFinished, [this] { txtNumAllContPriv_LostFocus(); });
    on(ui->cmdIns_R, &QPushButton::clicked, [this] { comandi_.run([this] { cmdIns_R_Click(); }); });
    on(ui->txtNumAllContPrivRicon, &QLineEdit::editingFinished, [this] { txtNumAllContPrivRicon_LostFocus(); });
    on(ui->cmdIns_60, &QPushButton::clicked, [this] { comandi_.run([this] { cmdIns_60_Click(); }); });
    on(ui->cmdCopia_R, &QPushButton::clicked, [this] { comandi_.run([this] { cmdCopia_R_Click(); }); });
    on(ui->cmdCopia18, &QPushButton::clicked, [this] { comandi_.run([this] { cmdCopia18_Click(); }); });
    on(ui->cmdCopiaDPS99, &QPushButton::clicked, [this] { comandi_.run([this] { cmdCopiaDPS99_Click(); }); });
    on(ui->SSTab1, &QTabWidget::currentChanged, [this] { SSTab1_Click(); });
    on(ui->cmdRicalcolaCIFconferma, &QPushButton::clicked,
       [this] { comandi_.run([this] { cmdRicalcolaCIFconferma_Click(); }); });
    on(ui->cmdRicalcolaCIFannulla, &QPushButton::clicked,
       [this] { comandi_.run([this] { cmdRicalcolaCIFannulla_Click(); }); });
    on(ui->cmdCorreggiQQPPspeseAllievi, &QPushButton::clicked,
       [this] { comandi_.run([this] { cmdCorreggiQQPPspeseAllievi_Click(); }); });
    // A double click on a statement grid presses its entry command.
    for (auto [griglia, comando] :
         {std::pair{ui->dbGridSpese_C, ui->cmdIns_C}, std::pair{ui->GridSpese_R, ui->cmdIns_R},
          std::pair{ui->dbGridSpese_60, ui->cmdIns_60}})
        on(griglia, &QTableView::doubleClicked, [comando = comando] {
            if (comando->isEnabled()) comando->click();
        });
}

Sez1_Consuntivo::~Sez1_Consuntivo() = default;

bool Sez1_Consuntivo::schedaAbilitata(int indice) const { return schedeAbilitate_.at(std::size_t(indice)); }

void Sez1_Consuntivo::abilitaScheda(int indice, bool abilita) {
    schedeAbilitate_.at(std::size_t(indice)) = abilita;
    // A tab disabled under the current one moves the current tab: no tab
    // was chosen, so the tab change's handler does not run.
    const QSignalBlocker muto(ui->SSTab1);
    ui->SSTab1->setTabEnabled(indice, abilita);
}

StatoTrasferimento Sez1_Consuntivo::statoTrasferimento() {
    return {RispostaServizio, RispostaCompletata, ErroreTrasmissione, FineRisposta};
}

void Sez1_Consuntivo::mostraAttesa(bool visibile) {
    ui->PanAttesa->setVisible(visibile);
    ui->PanAttesa->repaint();
}

void Sez1_Consuntivo::puntatoreAttesa() { PuntatoreAttesa(); }

void Sez1_Consuntivo::etichettaStato(const QString& testo) {
    ui->LblInf2->setText(testo);
    ui->LblInf2->repaint();
}

void Sez1_Consuntivo::didascaliaAttesa(const QString& testo) { ui->Label25->setText(testo); }

BarraAvanzamento* Sez1_Consuntivo::barra() { return barra_.get(); }

void Sez1_Consuntivo::onLoad() {
    ui->cmdCorreggiQQPPspeseAllievi->setVisible(kl::rawCommandLine() == QLatin1String("DEBUG") &&
                                                DirettivaCorrenteGestisceCommittenti());
    g_Provenienza.clear();
    const QString griglia =
        QStringLiteral("rideterminati a Riconosciuto (determinabile solo se sono stati specificati tutti i  ");
    if (DirettivaGestisceCommittenti(g_CodDiret, g_AnnGest)) {
        ui->lblTotRideterminato->setText(QStringLiteral("Tot. Rideterminato"));
        ui->lblGrigliaImportiRideterminati->setText(QStringLiteral("Importi ") + griglia + kDueSpazi);
    } else {
        ui->lblTotRideterminato->setText(QStringLiteral("Tot. Rideterminato pubblico"));
        ui->lblGrigliaImportiRideterminati->setText(QStringLiteral("Importi PUBBLICI ") + griglia + kDueSpazi);
    }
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
    if (g_ModoSezione == kConsuntivo) {
        setWindowTitle(QStringLiteral("Sez. 1 - Dati di Consuntivo"));
        for (int scheda : {2, 3}) {
            abilitaScheda(scheda, false);
            const QSignalBlocker muto(ui->SSTab1);
            ui->SSTab1->setTabVisible(scheda, false);
        }
        ContestoAiuto = 20700;
        AllieviRendicontabili = false;
    } else if (g_ModoSezione == kRiconosciuto) {
        setWindowTitle(QStringLiteral("Sez. 1 - Dati Riconosciuto Certificato"));
        for (int scheda : {2, 3}) {
            abilitaScheda(scheda, true);
            const QSignalBlocker muto(ui->SSTab1);
            ui->SSTab1->setTabVisible(scheda, true);
        }
        ContestoAiuto = 30030;
        AllieviRendicontabili = AttivitaConAllieviRendicontabili(g_IdAttivita);
    }
    if (ContestoAiuto) setHelpContext(ContestoAiuto);
    g_PrimaAttivazioneSez1 = true;
    PreparaGrigliaMaturato(ui->GrdMaturato);
    CaricaCausaliSoppressione();
    ui->lblNonRendicontato->setVisible(false);
    RiaperturaInCorso = g_RiaperturaAutomatica;
}

void Sez1_Consuntivo::onActivate() { attivazione_.shown(); }

void Sez1_Consuntivo::passiAttivazione() {
    if (g_Provenienza == kRideterminato) return;
    // The first activation's steps run once per opening, even when they
    // fail: a database error is told and the window stays read-only.
    const bool prima = g_PrimaAttivazioneSez1;
    g_PrimaAttivazioneSez1 = false;
    AttivazioneProtettaSez1(
        QStringLiteral("Sez1_Consuntivo"),
        [this, prima] {
            AttivitaCIFForfait = AttivitaConCIFForfait(g_IdAttivita);
            ui->lblNotaForfait->setVisible(AttivitaCIFForfait);
            update();
            if (!prima) return;
            // The minimum percentages, once verified, stay so until the
            // window is opened again: its later activations keep the mark.
            PercentualiVerificate = false;
            primaAttivazione();
        },
        [this] { finestraSolaLettura(); });
}

void Sez1_Consuntivo::primaAttivazione() {
    mostraIntestazione();
    ApriCorsoSez1(rsCorso);
    AttivitaRendicontabile =
        AttivitaRendicontabileSez1(g_TipologiaCorso, g_IdAttivita, g_IdCorsoPrincipaleCorrente, g_IdCorsoPadre);
    if (g_ModoSezione == kConsuntivo) {
        CaricaSez1Consuntivo();
        for (QWidget* c :
             {static_cast<QWidget*>(ui->txtAllRendicontabili), static_cast<QWidget*>(ui->lblAllRendicontabili),
              static_cast<QWidget*>(ui->cmd_RiepilogoPercent)})
            c->setVisible(false);
        ui->cmdRicalcolaCIFconferma->setEnabled(false);
        ui->cmdRicalcolaCIFannulla->setEnabled(false);
    } else if (g_ModoSezione == kRiconosciuto) {
        CaricaSez1Consuntivo();
        for (QWidget* c : {ui->txtDataFineGG, ui->txtDataFineMM, ui->txtDataFineAA}) c->setEnabled(false);
        ui->lblFineCorso->setVisible(false);
        for (QWidget* c : {ui->Frame10, ui->Frame9, ui->Frame11}) c->setEnabled(false);
        CaricaSez1Riconosciuto();
        ui->txtAllRendicontabili->setEnabled(AllieviRendicontabili);
        ui->txtAllRendicontabili->setVisible(AllieviRendicontabili);
        ui->lblAllRendicontabili->setVisible(AllieviRendicontabili);
        ImpostaRicalcoloCIFForfait();
    }
    applicaBlocchi();
    DatiModificati = false;
}

void Sez1_Consuntivo::mostraIntestazione() {
    MostraIntestazioneSez1(*this, ui->lblAttivitaFormativa, ui->lblIdOperazione,
                           {ui->lblIdOperazione, ui->lblOperazioneEtichetta, ui->ShapeOperazoine});
}

void Sez1_Consuntivo::applicaBlocchi() {
    if (valoreVero(rsCorso->field("RendicontoTrasmesso"))) {
        AvvisaRendicontoTrasmessoSez1(ui->SSTab1);
        finestraSolaLettura();
        ui->cmdIns_60->setEnabled(false);
    } else if (g_ModoSezione == kConsuntivo && (g_RevisoreRichiesto || g_ConsuntivoStampato) &&
               AttivitaNonRendicontateCommittenti()) {
        finestraSolaLettura();
        ui->SSTab1->setCurrentIndex(0);
    } else {
        const bool ripartite = g_Decentrato == QLatin1String("P");
        ui->frameSuddivisioneOre40->setVisible(ripartite);
        if (ripartite)
            for (QWidget* c : {ui->txtTotOreT_C, ui->txtTotOreP_C, ui->txtTotOreS_C}) c->setEnabled(true);
    }
}

void Sez1_Consuntivo::finestraSolaLettura() {
    ui->CmdAnnul->setText(QStringLiteral("Esci"));
    ui->CmdAnnul->setFocus();
    for (QWidget* c : {ui->txtDataFineGG, ui->txtDataFineMM, ui->txtDataFineAA}) c->setEnabled(false);
    const bool ripartite = g_Decentrato == QLatin1String("P");
    ui->frameSuddivisioneOre40->setVisible(ripartite);
    for (QWidget* c : {ui->txtTotOreT_C, ui->txtTotOreP_C, ui->txtTotOreS_C}) c->setEnabled(false);
    for (QWidget* c : {static_cast<QWidget*>(ui->txtTotOre_C), static_cast<QWidget*>(ui->chkNonRendicontato),
                       static_cast<QWidget*>(ui->cmbCausaleSoppr), static_cast<QWidget*>(ui->txtDataSopprGG),
                       static_cast<QWidget*>(ui->txtDataSopprMM), static_cast<QWidget*>(ui->txtDataSopprAA),
                       static_cast<QWidget*>(ui->txtMaschi_C), static_cast<QWidget*>(ui->txtFemmine_C),
                       static_cast<QWidget*>(ui->cmdIns_C), static_cast<QWidget*>(ui->CmdConfer),
                       static_cast<QWidget*>(ui->cmdCompAut), static_cast<QWidget*>(ui->txtDurata_R),
                       static_cast<QWidget*>(ui->txtAllM_R), static_cast<QWidget*>(ui->txtAllF_R),
                       static_cast<QWidget*>(ui->cmdIns_R), static_cast<QWidget*>(ui->cmdCopia_R),
                       static_cast<QWidget*>(ui->txtVA_C), static_cast<QWidget*>(ui->txtVA_R)})
        c->setEnabled(false);
    CancellaAbilitato = false;
    ui->cmdCancella->setEnabled(false);
    if (!ui->txtNumAllContPriv->isHidden()) {
        ui->txtNumAllContPriv->setEnabled(false);
        ui->txtNumAllContPrivRicon->setEnabled(false);
    }
}

void Sez1_Consuntivo::onQueryUnload(bool& cancel, kl::UnloadMode mode) {
    // A command still running works on the window, its transfer object and
    // its reply members; the confirmation and the deletion close the window
    // by code.
    if ((comandi_.any() || inet_.StillExecuting()) && mode == kl::UnloadMode::FormControlMenu) cancel = true;
}

void Sez1_Consuntivo::onUnload(bool& cancel) {
    (void)cancel;  // the closing is never refused
    ChiudiSez1PerModo(rsCorso.get());
}

#include "moc_Sez1_Consuntivo.cpp"
