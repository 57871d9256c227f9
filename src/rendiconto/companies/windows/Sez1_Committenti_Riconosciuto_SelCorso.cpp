#include "rendiconto/companies/windows/Sez1_Committenti_Riconosciuto_SelCorso.h"

#include "ui_Sez1_Committenti_Riconosciuto_SelCorso.h"

#include "core/Globals.h"
#include "core/HelpDisplay.h"
#include "core/TextProcedures.h"
#include "core/windows/Immagini.h"
#include "core/windows/SelectedCriteria.h"
#include "declaration/CommittentiActivitySelection.h"
#include "declaration/windows/CommittentiWindowParts.h"
#include "declaration/windows/CorsoPadre.h"
#include "platform/base/AppError.h"
#include "platform/base/ErrorLog.h"
#include "platform/base/VbConvert.h"
#include "platform/ui/Dialogs.h"
#include "rendiconto/companies/RecognitionActivitySelection.h"
#include "rendiconto/companies/windows/Sez1_Riconosciuto_P_Committenti.h"
#include "rendiconto/companies/windows/SituazioneCorsiRicon_Committenti.h"
#include "selection/windows/ActivityList.h"
#include "selection/windows/ScreenPointer.h"

namespace sez1_committenti_riconosciuto_selcorso {

const QString kSeparatore = QStringLiteral(" - ");

}  // namespace sez1_committenti_riconosciuto_selcorso

using namespace sez1_committenti_riconosciuto_selcorso;

Sez1_Committenti_Riconosciuto_SelCorso::Sez1_Committenti_Riconosciuto_SelCorso()
    : ui(std::make_unique<Ui::Sez1_Committenti_Riconosciuto_SelCorso>()), attivazione([this] { passiAttivazione(); }) {
    ui->setupUi(this);
    on(ui->cmbCorsi, &QComboBox::currentIndexChanged, [this] {
        if (!loading()) cmbCorsi_Click();
    });
    on(ui->CmdConfer, &QPushButton::clicked, [this] { CmdConfer_Click(); });
    on(ui->CmdAnnul, &QPushButton::clicked, [this] { unload(); });
    on(ui->CmdSituazione, &QPushButton::clicked,
       [this] { attivazione.showModal(SituazioneCorsiRicon_Committenti::instance()); });
    on(ui->cmdCorsoPadre, &QPushButton::clicked, [this] { attivazione.showModal(CorsoPadre::instance()); });
    on(ui->cmdAiuto, &QToolButton::clicked, [] { MostraAiuto(ContestoAiuto); });
}

Sez1_Committenti_Riconosciuto_SelCorso::~Sez1_Committenti_Riconosciuto_SelCorso() = default;

QComboBox* Sez1_Committenti_Riconosciuto_SelCorso::cmbCorsi() const { return ui->cmbCorsi; }

QLabel* Sez1_Committenti_Riconosciuto_SelCorso::lblRendicontato() const { return ui->lblRendicontato; }

void Sez1_Committenti_Riconosciuto_SelCorso::onLoad() {
    ui->cmdAiuto->setIcon(QIcon(Immagini::instance().immagine(QStringLiteral("imgHelp"))));
    ui->cmdAiuto->setEnabled(true);
    setHelpContext(ContestoAiuto);
    FineCaricamentoSelettore({ui->Label19, ui->Shape14, ui->Shape15, ui->lblComp, ui->lblDenComp});
    g_SaltaCopiaOre = false;
}

void Sez1_Committenti_Riconosciuto_SelCorso::onActivate() { attivazione.shown(); }

void Sez1_Committenti_Riconosciuto_SelCorso::passiAttivazione() {
    update();
    if (g_PrimaAttivazioneAnagrafe) {
        g_PrimaAttivazioneAnagrafe = false;
        MostraCriteriSelezionati(*this);
        CaricaComboCorsi();
        ui->cmbCorsi->setCurrentIndex(0);
        cmbCorsi_Click();
    }
    ui->LblMsg->setVisible(Tutti_Gestiti());
    RiapriSeRichiesto([this] { CmdConfer_Click(); }, true);
}

void Sez1_Committenti_Riconosciuto_SelCorso::CaricaComboCorsi() {
    const QList<RigaAttivitaCommittenti> righe = CaricaElencoAttivitaCommittenti();
    Loading caricamento(*this);
    RiempiElencoAttivita(ui->cmbCorsi, VettIdAttivita, righe);
}

void Sez1_Committenti_Riconosciuto_SelCorso::cmbCorsi_Click() {
    ui->cmbCorsi->setToolTip(ui->cmbCorsi->currentText());
    if (!ui->cmbCorsi->currentText().isEmpty()) {
        MostraDatiCorso();
        return;
    }
    ui->lblComp->clear();
    ui->lblDenComp->clear();
    ui->lblRendicontato->clear();
}

// The pieces of the chosen line and its activity.
void Sez1_Committenti_Riconosciuto_SelCorso::leggiRigaScelta() {
    const QString testo = ui->cmbCorsi->currentText();
    g_CorsoSelezParte0 = EstraiElementoSplit(testo, kSeparatore, 0);
    g_CorsoSelezParte1 = EstraiElementoSplit(testo, kSeparatore, 1);
    const QString accorp = EstraiElementoSplit(testo, kSeparatore, 2);
    g_CorsoSelezParte2 = accorp.isEmpty() ? qint16(0) : kl::CInt(kl::Variant(accorp));
    g_CorsoSelezParte4 = EstraiElementoSplit(testo, kSeparatore, 4);
    g_IdAttivita = VettIdAttivita.value(ui->cmbCorsi->currentIndex());
}

void Sez1_Committenti_Riconosciuto_SelCorso::MostraDatiCorso() {
    leggiRigaScelta();
    const AttivitaCommittenti attivita = LeggiAttivitaCommittenti(g_IdAttivita);
    ui->lblDenComp->setText(attivita.indirizzo);
    ui->lblComp->setText(attivita.componente);
    ui->cmdCorsoPadre->setEnabled(attivita.corsoPadre);
    const kl::Variant& stato = attivita.committentiGestitiRicon;
    const QString gestiti = stato.isString() ? stato.stringValue() : QString();
    if (gestiti == QLatin1String("S"))
        ColoraStato(ui->lblRendicontato, QStringLiteral("GESTIONE COMMITTENTI A RICONOSCIUTO COMPLETATA"),
                    QColor(0, 128, 0));
    else if (gestiti == QLatin1String("N"))
        ColoraStato(ui->lblRendicontato,
                    QStringLiteral("GESTIONE COMMITTENTI A RICONOSCIUTO NON ANCORA EFFETTUATA O COMPLETATA"),
                    QColor(255, 0, 0));
}

void Sez1_Committenti_Riconosciuto_SelCorso::CmdConfer_Click() {
    if (ui->cmbCorsi->currentText().isEmpty()) {
        kl::MsgBox(QStringLiteral("Selezionare un'attività formativa"), kl::vbCritical,
                   QStringLiteral("Selezione Attività Formativa"));
        ui->cmbCorsi->setFocus();
        return;
    }
    leggiRigaScelta();
    if (const auto rifiuto = ControllaAttivitaCommittentiRicon(g_IdAttivita, g_CorsoSelezParte2)) {
        kl::MsgBox(rifiuto->testo, rifiuto->stile, rifiuto->titolo);
        if (rifiuto->segnaNonRendicontate) SegnaNonRendicontateGestite();
        return;
    }
    PuntatoreClessidra();
    attivazione.showModal(Sez1_Riconosciuto_P_Committenti::instance());
}

bool Sez1_Committenti_Riconosciuto_SelCorso::Tutti_Gestiti() {
    try {
        return AttivitaCommittentiRiconTutteGestite();
    } catch (const kl::AppError& e) {
        kl::logError(e, QStringLiteral("Sez1_Committenti_Riconosciuto_SelCorso.Tutti_Gestiti"));
        kl::MsgBox(QStringLiteral("Sez1_Committenti_Riconosciuti_SelCorso (Tutti_Gestiti) - ") +
                       e.numberAndDescription(),
                   kl::vbCritical, QStringLiteral("Contattare il V.M.T."));
        return false;
    }
}

#include "moc_Sez1_Committenti_Riconosciuto_SelCorso.cpp"
