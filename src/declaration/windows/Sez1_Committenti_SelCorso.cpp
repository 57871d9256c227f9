#include "declaration/windows/Sez1_Committenti_SelCorso.h"

#include "ui_Sez1_Committenti_SelCorso.h"

#include "core/Globals.h"
#include "core/HelpDisplay.h"
#include "core/TextProcedures.h"
#include "core/windows/Immagini.h"
#include "core/windows/SelectedCriteria.h"
#include "declaration/CommittentiActivitySelection.h"
#include "declaration/windows/CommittentiWindowParts.h"
#include "declaration/windows/CorsoPadre.h"
#include "declaration/windows/Sez1_Consuntivo_P_Committenti.h"
#include "declaration/windows/SituazioneCorsiRend_Committenti.h"
#include "platform/base/AppError.h"
#include "platform/base/ErrorLog.h"
#include "platform/base/VbConvert.h"
#include "platform/ui/Dialogs.h"
#include "selection/windows/ActivityList.h"
#include "selection/windows/ScreenPointer.h"

namespace sez1_committenti_selcorso {

const QString kSeparatore = QStringLiteral(" - ");

}  // namespace sez1_committenti_selcorso

using namespace sez1_committenti_selcorso;

Sez1_Committenti_SelCorso::Sez1_Committenti_SelCorso()
    : ui(std::make_unique<Ui::Sez1_Committenti_SelCorso>()), attivazione([this] { passiAttivazione(); }) {
    ui->setupUi(this);
    on(ui->cmbCorsi, &QComboBox::currentIndexChanged, [this] {
        if (!loading()) cmbCorsi_Click();
    });
    on(ui->optDatiComplessivi, &QRadioButton::toggled, [this] { opzioni_Click(); });
    on(ui->CmdConfer, &QPushButton::clicked, [this] { CmdConfer_Click(); });
    on(ui->CmdAnnul, &QPushButton::clicked, [this] { unload(); });
    on(ui->CmdSituazione, &QPushButton::clicked,
       [this] { attivazione.showModal(SituazioneCorsiRend_Committenti::instance()); });
    on(ui->cmdCorsoPadre, &QPushButton::clicked, [this] { attivazione.showModal(CorsoPadre::instance()); });
    on(ui->cmdAiuto, &QToolButton::clicked, [] { MostraAiuto(1234); });
}

Sez1_Committenti_SelCorso::~Sez1_Committenti_SelCorso() = default;

QComboBox* Sez1_Committenti_SelCorso::cmbCorsi() const { return ui->cmbCorsi; }

QLabel* Sez1_Committenti_SelCorso::lblRendicontato() const { return ui->lblRendicontato; }

void Sez1_Committenti_SelCorso::onLoad() {
    ui->cmdAiuto->setIcon(QIcon(Immagini::instance().immagine(QStringLiteral("imgHelp"))));
    ui->cmdAiuto->setEnabled(true);
    setWindowTitle(QStringLiteral("Sez. 1 - Dati di Consuntivo -   Selezione Attività Formativa"));
    ui->optDatiConsuntivo->setText(
        QStringLiteral("Dati Analitici sulle Attività Formative effettivamente svolte (Sez. 1)"));
    ui->lblTitolo->setText(
        QStringLiteral("Selezionare l'attività formativa per cui si desidera gestire i dati di consuntivo :"));
    ui->LblMsg->setText(
        QStringLiteral("Gestione Committenti a Consuntivo completata per tutte le attività della pratica selezionata"));
    ui->CmdSituazione->setToolTip(
        QStringLiteral("Mostra l'elenco delle attività formative rientranti nella pratica e "
                       "indica quali di esse sono già state rendicontate"));
    setHelpContext(1234);
    FineCaricamentoSelettore({ui->Label19, ui->Shape14, ui->Shape15, ui->lblComp, ui->lblDenComp});
    g_SaltaCopiaOre = false;
}

void Sez1_Committenti_SelCorso::onActivate() { attivazione.shown(); }

void Sez1_Committenti_SelCorso::passiAttivazione() {
    update();
    if (g_PrimaAttivazioneAnagrafe) {
        g_PrimaAttivazioneAnagrafe = false;
        MostraCriteriSelezionati(*this);
        CaricaElencoAttivita();
        ui->cmbCorsi->setCurrentIndex(0);
        cmbCorsi_Click();
        ui->optDatiConsuntivo->setChecked(true);
    }
    ui->LblMsg->setVisible(Tutti_Gestiti());
    RiapriSeRichiesto([this] { CmdConfer_Click(); }, true);
}

void Sez1_Committenti_SelCorso::CaricaElencoAttivita() {
    const QList<RigaAttivitaCommittenti> righe = CaricaElencoAttivitaCommittenti();
    Loading caricamento(*this);
    RiempiElencoAttivita(ui->cmbCorsi, IdAttivitaElenco, righe);
}

void Sez1_Committenti_SelCorso::cmbCorsi_Click() {
    ui->cmbCorsi->setToolTip(ui->cmbCorsi->currentText());
    if (!ui->cmbCorsi->currentText().isEmpty()) {
        MostraAttivitaSelezionata();
        return;
    }
    ui->lblComp->clear();
    ui->lblDenComp->clear();
    ui->lblRendicontato->clear();
}

void Sez1_Committenti_SelCorso::MostraAttivitaSelezionata() {
    const QString testo = ui->cmbCorsi->currentText();
    g_CorsoSelezParte2 = kl::CInt(kl::Variant(EstraiElementoSplit(testo, kSeparatore, 2)));
    g_IdAttivita = IdAttivitaElenco.value(ui->cmbCorsi->currentIndex());
    const AttivitaCommittenti attivita = LeggiAttivitaCommittenti(g_IdAttivita);
    ui->lblDenComp->setText(attivita.indirizzo);
    ui->lblComp->setText(attivita.componente);
    ui->cmdCorsoPadre->setEnabled(attivita.corsoPadre);
    const QString gestiti =
        attivita.committentiGestiti.isString() ? attivita.committentiGestiti.stringValue() : QString();
    if (gestiti == QLatin1String("S")) {
        ColoraStato(ui->lblRendicontato,
                    QStringLiteral("GESTIONE COMMITTENTI A CONSUNTIVO EFFETTUATA PER L'ATTIVITA' FORMATIVA"),
                    QColor(0, 128, 0));
        ui->CmdConfer->setEnabled(true);
    } else if (gestiti == QLatin1String("N")) {
        ColoraStato(ui->lblRendicontato,
                    QStringLiteral("GESTIONE COMMITTENTI A CONSUNTIVO NON ANCORA EFFETTUATA PER L'ATTIVITA' FORMATIVA"),
                    QColor(255, 0, 0));
        ui->CmdConfer->setEnabled(true);
    }
}

void Sez1_Committenti_SelCorso::opzioni_Click() {
    const bool complessivi = ui->optDatiComplessivi->isChecked();
    for (QWidget* w :
         {static_cast<QWidget*>(ui->lblTitolo), static_cast<QWidget*>(ui->Label2), static_cast<QWidget*>(ui->lblCombo),
          static_cast<QWidget*>(ui->Label19), static_cast<QWidget*>(ui->cmbCorsi)})
        w->setEnabled(!complessivi);
    if (!complessivi) return;
    if (ui->cmbCorsi->count() > 0) ui->cmbCorsi->setCurrentIndex(0);
    ui->cmdCorsoPadre->setEnabled(false);
    ui->lblComp->clear();
    ui->lblDenComp->clear();
    ui->lblRendicontato->clear();
}

void Sez1_Committenti_SelCorso::CmdConfer_Click() {
    const QString testo = ui->cmbCorsi->currentText();
    if (testo.isEmpty()) {
        kl::MsgBox(QStringLiteral("Selezionare un'attività formativa"), kl::vbCritical,
                   QStringLiteral("Selezione Attività Formativa"));
        ui->cmbCorsi->setFocus();
        return;
    }
    g_CorsoSelezParte2 = kl::CInt(kl::Variant(EstraiElementoSplit(testo, kSeparatore, 2)));
    g_IdAttivita = IdAttivitaElenco.value(ui->cmbCorsi->currentIndex());
    if (const auto rifiuto = ControllaAttivitaCommittenti(g_IdAttivita, g_CorsoSelezParte2)) {
        kl::MsgBox(rifiuto->testo, rifiuto->stile, rifiuto->titolo);
        return;
    }
    PuntatoreClessidra();
    attivazione.showModal(Sez1_Consuntivo_P_Committenti::instance());
}

bool Sez1_Committenti_SelCorso::Tutti_Gestiti() {
    try {
        return AttivitaCommittentiTutteGestite();
    } catch (const kl::AppError& e) {
        kl::logError(e, QStringLiteral("Sez1_Committenti_SelCorso.Tutti_Gestiti"));
        kl::MsgBox(QStringLiteral("Sez1_Committenti_SelCorso (Tutti_Gestiti) - ") + e.numberAndDescription(),
                   kl::vbCritical, QStringLiteral("Contattare il V.M.T."));
        return false;
    }
}

#include "moc_Sez1_Committenti_SelCorso.cpp"
