#include "selection/windows/Sez1_SelCorso.h"

#include "ui_Sez1_SelCorso.h"

#include "core/Globals.h"
#include "core/HelpDisplay.h"
#include "core/windows/Immagini.h"
#include "core/windows/SelectedCriteria.h"
#include "platform/base/AppError.h"
#include "platform/base/DoEvents.h"
#include "platform/base/ErrorLog.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guarded.h"
#include "platform/ui/RunMode.h"
#include "selection/Sez1Compilation82.h"
#include "selection/Sez1SelectorList.h"
#include "selection/windows/ActivityList.h"
#include "selection/windows/ScreenPointer.h"
#include "selection/windows/Sez1_DatiComplessivi.h"
#include "selection/windows/Sez1_DatiComplessivi_P.h"
#include "selection/windows/SituazioneCorsiRend.h"
#include "services/ServiceProtocol.h"

#include <QCoreApplication>
#include <QTimer>

#include <map>

namespace sez1_selcorso_window {

const QString kConsuntivo = QStringLiteral("CONSUNTIVO");
const QString kRiconosciuto = QStringLiteral("RICONOSCIUTO");

// The texts that depend on the mode.
struct TestiModo {
    QString caption, opzione, titolo, messaggio, situazione;
    int aiuto;
};

TestiModo testiConsuntivo() {
    return {QStringLiteral("Sez. 1 - Dati di Consuntivo -   Selezione Attività Formativa"),
            QStringLiteral("Dati Analitici sulle Attività Formative effettivamente svolte (Sez. 1)"),
            QStringLiteral("Selezionare l'attività formativa per cui si desidera gestire i dati di consuntivo :"),
            QStringLiteral("Compilazione della Sez.1 completata per tutte le attività della pratica selezionata"),
            QStringLiteral("Mostra l'elenco delle attività formative rientranti nella pratica e indica quali di esse "
                           "sono già state rendicontate"),
            20700};
}

TestiModo testiRiconosciuto() {
    return {QStringLiteral("Sez. 1 - Dati Riconosciuto Certificato -   Selezione Attività Formativa"),
            QStringLiteral("Dati Analitici sulle Attività Formative effettivamente svolte (Sez. 1 - Riconosciuto)"),
            QStringLiteral("Selezionare l'attività formativa :"),
            QStringLiteral("Compilazione dei dati di Riconosciuto completata per tutte le attività della pratica "
                           "selezionata"),
            QStringLiteral("Mostra l'elenco delle attività formative rientranti nella pratica e già consuntivate"),
            30030};
}

Sez1_SelCorso::Finestra& situazioneRiconosciuto() {
    static Sez1_SelCorso::Finestra finestra;
    return finestra;
}

Sez1_SelCorso::Finestra& corsoPadre() {
    static Sez1_SelCorso::Finestra finestra;
    return finestra;
}

std::map<FinestraSez1, Sez1_SelCorso::Finestra>& finestreSez1() {
    static std::map<FinestraSez1, Sez1_SelCorso::Finestra> finestre;
    return finestre;
}

}  // namespace sez1_selcorso_window

void Sez1_SelCorso::impostaFinestraSez1(FinestraSez1 scelta, Finestra finestra) {
    if (finestra)
        sez1_selcorso_window::finestreSez1()[scelta] = std::move(finestra);
    else
        sez1_selcorso_window::finestreSez1().erase(scelta);
}

void Sez1_SelCorso::impostaCorsoPadre(Finestra finestra) { sez1_selcorso_window::corsoPadre() = std::move(finestra); }

void Sez1_SelCorso::impostaSituazioneRiconosciuto(Finestra finestra) {
    sez1_selcorso_window::situazioneRiconosciuto() = std::move(finestra);
}

Sez1_SelCorso::Sez1_SelCorso()
    : ui(std::make_unique<Ui::Sez1_SelCorso>()), attivazione([this] { passiAttivazione(); }) {
    ui->setupUi(this);
    on(ui->cmbCorsi, &QComboBox::currentIndexChanged, [this] {
        if (!loading()) cmbCorsi_Click();
    });
    // The two options are exclusive: one of them changing is a click on the
    // one now selected.
    on(ui->optDatiComplessivi, &QRadioButton::toggled, [this] { opzioneDati_Click(); });
    on(ui->CmdConfer, &QPushButton::clicked, [this] { ConfermaSez1(*this); });
    on(ui->CmdAnnul, &QPushButton::clicked, [this] { unload(); });
    on(ui->CmdSituazione, &QPushButton::clicked, [this] { CmdSituazione_Click(); });
    on(ui->cmdCorsoPadre, &QPushButton::clicked, [this] { cmdCorsoPadre_Click(); });
    on(ui->cmdAiuto, &QToolButton::clicked, [this] { MostraAiuto(qint16(helpContext())); });
    on(ui->cmdCompAutConsEdizioni, &QPushButton::clicked, [] { CompilazioneAutomaticaConsuntivoEdizioni(); });
    on(ui->cmdCompAutRiconEdizioni, &QPushButton::clicked, [] { CompilazioneAutomaticaRiconosciutoEdizioni(); });
}

Sez1_SelCorso::~Sez1_SelCorso() = default;

QComboBox* Sez1_SelCorso::cmbCorsi() const { return ui->cmbCorsi; }

QLabel* Sez1_SelCorso::lblRendicontato() const { return ui->lblRendicontato; }

void Sez1_SelCorso::onLoad() {
    ui->cmdAiuto->setIcon(QIcon(Immagini::instance().immagine(QStringLiteral("imgHelp"))));
    ui->cmdAiuto->setIconSize(ui->cmdAiuto->size() - QSize(6, 6));
    ui->cmdAiuto->setEnabled(true);
    if (g_ModoSezione == sez1_selcorso_window::kConsuntivo || g_ModoSezione == sez1_selcorso_window::kRiconosciuto) {
        const sez1_selcorso_window::TestiModo t = g_ModoSezione == sez1_selcorso_window::kConsuntivo
                                                      ? sez1_selcorso_window::testiConsuntivo()
                                                      : sez1_selcorso_window::testiRiconosciuto();
        setWindowTitle(t.caption);
        ui->optDatiConsuntivo->setText(t.opzione);
        ui->lblTitolo->setText(t.titolo);
        ui->LblMsg->setText(t.messaggio);
        ui->CmdSituazione->setToolTip(t.situazione);
        setHelpContext(t.aiuto);
    }
    FineCaricamentoSelettore({ui->Label19, ui->Shape14, ui->Shape15, ui->lblComp, ui->lblDenComp});
    g_SaltaCopiaOre = false;
}

void Sez1_SelCorso::onActivate() { attivazione.shown(); }

void Sez1_SelCorso::passiAttivazione() {
    update();
    if (g_PrimaAttivazioneAnagrafe) {
        g_PrimaAttivazioneAnagrafe = false;
        primaAttivazione();
        if (isUnloaded() || chiusuraRichiesta_) return;
    }
    ui->LblMsg->setVisible(sez1_selcorso::Tutti_Gestiti());
    RiapriSeRichiesto([this] { ui->CmdConfer->click(); }, true);
}

void Sez1_SelCorso::primaAttivazione() {
    MostraCriteriSelezionati(*this);
    CaricaElencoCorsiSez1();
    ui->cmbCorsi->setCurrentIndex(0);
    cmbCorsi_Click();
    ui->optDatiConsuntivo->setFocus();
    const bool debug = kl::rawCommandLine() == QLatin1String("DEBUG");
    if (g_ModoSezione == sez1_selcorso_window::kConsuntivo) {
        ui->cmdCompAutConsEdizioni->setVisible(debug);
        ui->cmdCompAutRiconEdizioni->setVisible(false);
    } else if (g_ModoSezione == sez1_selcorso_window::kRiconosciuto) {
        ui->cmdCompAutConsEdizioni->setVisible(false);
        ui->cmdCompAutRiconEdizioni->setVisible(debug);
        const int elencate = ui->cmbCorsi->count() - 1;
        if (elencate == 0) {
            kl::MsgBox(QStringLiteral("Nessuna attività è ancora stata gestita in Sez.1 - Consuntivo. E' possibile "
                                      "certificare solo le attività già consuntivate (rendicontate o ritirate)."),
                       kl::vbCritical, QStringLiteral("Funzionalità non disponibile"));
            // The window is being shown: it unloads once the showing is done.
            chiusuraRichiesta_ = true;
            QTimer::singleShot(0, this, [this] { kl::guarded([this] { unload(); }); });
            return;
        }
        if (sez1_selcorso::ContaAttivitaNonMacrocorsi() > elencate)
            kl::MsgBox(QStringLiteral("ATTENZIONE: non tutte le attività della pratica sono state ancora gestite in "
                                      "Sez.1 - Consuntivo.\r\nSarà possibile certificare esclusivamente le attività "
                                      "già consuntivate (rendicontate o ritirate)."),
                       kl::vbInformation, QStringLiteral("Dati Riconosciuto Certificato"));
    }
}

void Sez1_SelCorso::CaricaElencoCorsiSez1() {
    const QList<sez1_selcorso::RigaElenco> righe = sez1_selcorso::CaricaElencoCorsiSez1();
    Loading caricamento(*this);
    RiempiElencoAttivita(ui->cmbCorsi, IdAttivitaElenco, righe);
}

void Sez1_SelCorso::cmbCorsi_Click() {
    const int indice = ui->cmbCorsi->currentIndex();
    ui->cmbCorsi->setToolTip(ui->cmbCorsi->currentText());
    if (indice > 0 && !ui->cmbCorsi->currentText().isEmpty()) {
        const sez1_selcorso::StatoCorsoSez1 stato = sez1_selcorso::MostraStatoCorsoSez1(IdAttivitaElenco.value(indice));
        ui->lblDenComp->setText(stato.indirizzo);
        ui->lblComp->setText(stato.componente);
        ui->cmdCorsoPadre->setEnabled(stato.corsoPadre);
        ui->lblRendicontato->setText(stato.rendicontato);
        QPalette colori = ui->lblRendicontato->palette();
        colori.setColor(QPalette::WindowText, QColor(stato.rosso, stato.verde, stato.blu));
        ui->lblRendicontato->setPalette(colori);
        ui->CmdConfer->setEnabled(true);
    } else {
        ui->lblComp->clear();
        ui->lblDenComp->clear();
        ui->lblRendicontato->clear();
    }
}

void Sez1_SelCorso::opzioneDati_Click() {
    if (ui->optDatiComplessivi->isChecked()) {
        for (QWidget* w : {static_cast<QWidget*>(ui->lblTitolo), static_cast<QWidget*>(ui->Label2),
                           static_cast<QWidget*>(ui->lblCombo), static_cast<QWidget*>(ui->cmbCorsi),
                           static_cast<QWidget*>(ui->cmdCorsoPadre), static_cast<QWidget*>(ui->Label19)})
            w->setEnabled(false);
        if (ui->cmbCorsi->count() > 0) {
            ui->cmbCorsi->setCurrentIndex(0);
            cmbCorsi_Click();
        }
        ui->lblComp->clear();
        ui->lblDenComp->clear();
        ui->lblRendicontato->clear();
    } else {
        for (QWidget* w : {static_cast<QWidget*>(ui->lblTitolo), static_cast<QWidget*>(ui->Label2),
                           static_cast<QWidget*>(ui->lblCombo), static_cast<QWidget*>(ui->cmbCorsi),
                           static_cast<QWidget*>(ui->Label19)})
            w->setEnabled(true);
    }
}

void Sez1_SelCorso::onUnload(bool& cancel) {
    (void)cancel;  // the closing is never refused
    // A database error leaves the failing project as it was (each project is
    // reset in its own transaction) and is told; the window still closes, so
    // that a lasting error cannot keep the user inside the selector.
    try {
        sez1_selcorso::AzzeraProgettiNonGestiti();
    } catch (const kl::AppError& e) {
        kl::logError(e, QStringLiteral("Sez1_SelCorso.Form_Unload"));
        kl::MsgBox(QStringLiteral("Sez1_SelCorso (Form_Unload) - ") + e.numberAndDescription(), kl::vbCritical,
                   QStringLiteral("Contattare il V.M.T."));
    }
}

bool Sez1_SelCorso::DatiComplessiviScelti() const { return ui->optDatiComplessivi->isChecked(); }

QString Sez1_SelCorso::TestoRigaScelta() const { return ui->cmbCorsi->currentText(); }

qint32 Sez1_SelCorso::IdAttivitaScelta() const { return IdAttivitaElenco.value(ui->cmbCorsi->currentIndex()); }

void Sez1_SelCorso::ApriDatiComplessivi(const QString& decentrato) {
    PuntatoreClessidra();
    kl::DoEvents();
    if (decentrato == QLatin1String("M"))
        attivazione.showModal(Sez1_DatiComplessivi::instance());
    else if (decentrato == QLatin1String("P"))
        attivazione.showModal(Sez1_DatiComplessivi_P::instance());
    else
        PuntatoreNormale();
}

// In consuntivo the final report's activity status; in the riconosciuto the
// dossier's certification state, the caller tag emptied once it closes.
void Sez1_SelCorso::CmdSituazione_Click() {
    if (g_ModoSezione == sez1_selcorso_window::kConsuntivo) {
        attivazione.showModal(SituazioneCorsiRend::instance());
    } else if (g_ModoSezione == sez1_selcorso_window::kRiconosciuto && sez1_selcorso_window::situazioneRiconosciuto()) {
        g_Provenienza = QStringLiteral("Pratica");
        struct Svuota {
            ~Svuota() { g_Provenienza.clear(); }
        } svuota;
        attivazione.showModal(sez1_selcorso_window::situazioneRiconosciuto()());
    }
}

void Sez1_SelCorso::cmdCorsoPadre_Click() {
    if (!sez1_selcorso_window::corsoPadre()) return;
    attivazione.showModal(sez1_selcorso_window::corsoPadre()());
}

void Sez1_SelCorso::FocusElenco() { ui->cmbCorsi->setFocus(); }

void Sez1_SelCorso::Clessidra(bool attesa) {
    if (attesa)
        PuntatoreClessidra();
    else
        PuntatoreNormale();
}

void Sez1_SelCorso::ApriFinestraSez1(FinestraSez1 finestra) {
    sceltaSez1_ = finestra;
    const auto& finestre = sez1_selcorso_window::finestreSez1();
    const auto installata = finestre.find(finestra);
    if (installata == finestre.end()) {
        PuntatoreNormale();
        return;
    }
    kl::Window& sez1 = installata->second();
    PuntatoreNormale();
    attivazione.showModal(sez1);
}

#include "moc_Sez1_SelCorso.cpp"
