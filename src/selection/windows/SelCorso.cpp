#include "selection/windows/SelCorso.h"

#include "ui_SelCorso.h"

#include "core/CurrencyColours.h"
#include "core/DossierState.h"
#include "core/Globals.h"
#include "core/HelpDisplay.h"
#include "core/windows/CurrencyBoxColours.h"
#include "core/windows/Immagini.h"
#include "platform/base/AppError.h"
#include "platform/base/DoEvents.h"
#include "platform/base/ErrorLog.h"
#include "platform/ui/DebugRetry.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/RunMode.h"
#include "selection/ActivityList.h"
#include "selection/ChosenActivity.h"
#include "selection/DeclarationChoiceRules.h"
#include "selection/DeclarationPresence.h"
#include "selection/EditionClosingCommands.h"
#include "selection/ProjectDeclarationCleanup.h"
#include "selection/PublicMaturatoTotals.h"
#include "selection/windows/ScreenPointer.h"
#include "selection/windows/SituazioneCorsi.h"

#include <QApplication>
#include <QColor>
#include <QPalette>

namespace selcorso {

SelCorso::Finestra& dichiarazioneCosti() {
    static SelCorso::Finestra finestra;
    return finestra;
}

SelCorso::Finestra& corsoPadre() {
    static SelCorso::Finestra finestra;
    return finestra;
}

void coloraTesto(QLabel* etichetta, const QColor& colore) {
    QPalette p = etichetta->palette();
    p.setColor(QPalette::WindowText, colore);
    etichetta->setPalette(p);
}

}  // namespace selcorso

void SelCorso::impostaDichiarazioneCosti(Finestra finestra) { selcorso::dichiarazioneCosti() = std::move(finestra); }
void SelCorso::impostaCorsoPadre(Finestra finestra) { selcorso::corsoPadre() = std::move(finestra); }

SelCorso::SelCorso() : ui(std::make_unique<Ui::SelCorso>()), attivazione([this] { passiAttivazione(); }) {
    ui->setupUi(this);
    on(ui->cmbCorsi, &QComboBox::currentIndexChanged, [this] {
        if (!loading()) cmbCorsi_Click();
    });
    on(ui->CmdConfer, &QPushButton::clicked, [this] { CmdConfer_Click(); });
    on(ui->CmdAnnul, &QPushButton::clicked, [this] { unload(); });
    on(ui->cmdAiuto, &QPushButton::clicked, [] { MostraAiuto(6100); });
    on(ui->CmdSituazione, &QPushButton::clicked, [this] { CmdSituazione_Click(); });
    on(ui->cmdCorsoPadre, &QPushButton::clicked, [this] { cmdCorsoPadre_Click(); });
    on(ui->optDichiarazioneCosti, &QRadioButton::clicked, [this] { optDichiarazioneCosti_Click(); });
    // The unexpected errors of the two commands are shown as their
    // description alone; in the "DEBUG" run they may be retried, a bounded
    // number of times.
    const auto comandoDebug = [](void (*comando)()) {
        kl::DebugRetry retry;
        retry.onError([](const kl::AppError& e) { kl::MsgBox(e.description()); });
        retry.run(comando);
    };
    on(ui->CmdCompAutoDPS, &QPushButton::clicked,
       [comandoDebug] { comandoDebug(CompilazioneAutomaticaDPS99Edizioni); });
    on(ui->CmdCancellaDPS, &QPushButton::clicked, [comandoDebug] { comandoDebug(CancellazioneDPS99Edizioni); });
}

SelCorso::~SelCorso() = default;

QComboBox* SelCorso::cmbCorsi() const { return ui->cmbCorsi; }
QLabel* SelCorso::lblRendicontato() const { return ui->lblRendicontato; }

void SelCorso::onLoad() {
    const bool debug = kl::rawCommandLine() == QLatin1String("DEBUG");
    ui->CmdCompAutoDPS->setVisible(debug);
    ui->CmdCancellaDPS->setVisible(debug);
    g_PrimaAttivazioneSelCorso = true;
    const bool lire = g_Valuta == QLatin1String("LIRE");
    const double attivo = lire ? vbWindowBackground : vbInactiveBorder;
    const double inattivo = lire ? vbInactiveBorder : vbWindowBackground;
    impostaColoreSfondo(ui->txtMaturatoQ, attivo);
    impostaColoreSfondo(ui->txtMaturatoA, attivo);
    impostaColoreSfondo(ui->txtMaturatoQE, inattivo);
    impostaColoreSfondo(ui->txtMaturatoAE, inattivo);
    ui->FrmMaturati->hide();
    kl::DoEvents();
    setHelpContext(6100);
    ui->cmdAiuto->setIcon(Immagini::instance().immagine(QStringLiteral("imgHelp")));
    ui->cmdAiuto->setEnabled(true);
    FineCaricamentoSelettore({ui->Label19, ui->Shape14, ui->Shape15, ui->lblComp, ui->lblDenComp});
}

void SelCorso::onActivate() { attivazione.shown(); }

void SelCorso::passiAttivazione() {
    update();
    if (g_PrimaAttivazioneAnagrafe) primaAttivazione();
    const bool chiusura = g_Quadrimestre == QLatin1String("C");
    if (chiusura)
        ui->LblMsg->setText(QStringLiteral("Chiusura Anno Sol. ") + g_AnnoSolare +
                            QStringLiteral(": chiusura completata per la pratica ") + g_NumPratica +
                            QStringLiteral("\r\n E' possibile stampare l'Autocertificazione di Chiusura"));
    else
        ui->LblMsg->setText(g_Quadrimestre + QStringLiteral("° quadrimestre ") + g_AnnoSolare +
                            QStringLiteral(": dichiarazione dei costi completata per la pratica ") + g_NumPratica +
                            QStringLiteral("\r\n E' possibile stampare l'Autocertificazione Spese"));
    ui->LblMsg->setVisible(Tutti_Gestiti());
    if (!ui->LblMsg->isHidden())
        mostraMaturati();
    else
        ui->FrmMaturati->hide();
    RiapriSeRichiesto([this] { CmdConfer_Click(); });
}

void SelCorso::primaAttivazione() {
    g_PrimaAttivazioneAnagrafe = false;
    ui->lblAnnoSolare->setText(g_AnnoSolare);
    ui->lblQuadrimestre->setText(g_Quadrimestre);
    ui->Label12->setText(ui->lblQuadrimestre->text() == QLatin1String("C") ? QStringLiteral("CHIUSURA")
                                                                           : QStringLiteral("Quadrimestre"));
    ui->lblAnnoGestione->setText(g_AnnGest);
    ui->lblDirettiva->setText(QString::number(g_CodDiret));
    ui->lblNumPratica->setText(g_NumPratica);
    ui->lblNumDetermina->setText(g_NumDetermina);
    ui->lblDataDetermina->setText(g_DataDetermina);
    ui->lblNumProtAttoAdes->setText(g_NumProtAtto);
    ui->Frame1->hide();
    ui->optDichiarazioneCosti->setChecked(true);
    optDichiarazioneCosti_Click();
}

void SelCorso::mostraMaturati() {
    ui->FrmMaturati->show();
    ui->Panel_Attesa->show();
    const bool chiusura = g_Quadrimestre == QLatin1String("C");
    for (QWidget* w :
         {static_cast<QWidget*>(ui->Label8), static_cast<QWidget*>(ui->Label5), static_cast<QWidget*>(ui->Label13),
          static_cast<QWidget*>(ui->txtMaturatoA), static_cast<QWidget*>(ui->txtMaturatoAE)})
        w->setVisible(!chiusura);
    ui->Label11->setText(chiusura ? QStringLiteral("Maturato pubblico rideterminato:")
                                  : QStringLiteral("Maturato pubblico per il quadrimestre:"));
    ui->ProgressBar1->setMinimum(1);
    ui->ProgressBar1->setMaximum(chiusura ? ui->cmbCorsi->count() : 2 * ui->cmbCorsi->count());
    ui->ProgressBar1->setValue(1);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    kl::DoEvents();
    struct Cursore {
        ~Cursore() { QApplication::restoreOverrideCursor(); }
    } cursore;
    if (g_PrimaAttivazioneSelCorso) {
        TotaleMaturatoQ();
        if (!chiusura) TotaleMaturatoA();
    }
    ui->Panel_Attesa->hide();
    kl::DoEvents();
}

void SelCorso::avanzaProgresso() {
    if (ui->ProgressBar1->maximum() > ui->ProgressBar1->value())
        ui->ProgressBar1->setValue(ui->ProgressBar1->value() + 1);
}

void SelCorso::TotaleMaturatoQ() {
    if (const auto testi = ::TotaleMaturatoQ([this] { avanzaProgresso(); })) {
        ui->txtMaturatoQE->setText(testi->euro);
        ui->txtMaturatoQ->setText(testi->lire);
    }
}

void SelCorso::TotaleMaturatoA() {
    if (const auto testi = ::TotaleMaturatoA([this] { avanzaProgresso(); })) {
        ui->txtMaturatoAE->setText(testi->euro);
        ui->txtMaturatoA->setText(testi->lire);
    }
}

void SelCorso::CaricaElencoCorsi(const QString& vista) {
    (void)vista;  // the declaration view is the only one
    Loading caricamento(*this);
    ui->cmbCorsi->clear();
    idAttivitaElenco_.clear();
    ui->cmbCorsi->addItem(QString());
    idAttivitaElenco_.append(0);
    for (const VoceElencoAttivita& voce : ElencoAttivitaDichiarazione()) {
        ui->cmbCorsi->addItem(voce.testo);
        idAttivitaElenco_.append(voce.IdAttivita);
    }
}

void SelCorso::optDichiarazioneCosti_Click() {
    const QString ricordato = ui->cmbCorsi->currentText();
    try {
        CaricaElencoCorsi(QStringLiteral("Dichiarazione Costi"));
    } catch (const kl::AppError& e) {
        // The list stays as far as it was filled; the empty line is chosen.
        kl::logError(e, QStringLiteral("SelCorso.optDichiarazioneCosti_Click"));
    }
    const int indice = ricordato.isEmpty() ? 0 : ui->cmbCorsi->findText(ricordato, Qt::MatchExactly);
    impostaIndiceElenco(indice < 0 ? 0 : indice);
}

void SelCorso::impostaIndiceElenco(int indice) {
    {
        Loading impostazione(*this);
        ui->cmbCorsi->setCurrentIndex(indice);
    }
    cmbCorsi_Click();
}

void SelCorso::cmbCorsi_Click() {
    ui->cmbCorsi->setToolTip(ui->cmbCorsi->currentText());
    if (!ui->cmbCorsi->currentText().isEmpty()) {
        MostraStatoCorso();
        return;
    }
    ui->lblComp->clear();
    ui->lblDenComp->clear();
    ui->lblRendicontato->clear();
    ui->cmdCorsoPadre->setEnabled(false);
}

void SelCorso::MostraStatoCorso() {
    // An unreadable merge number is refused by the confirmation; the state
    // line still shows.
    g_CorsoSelezParte2 = ParteAccorpamento(ui->cmbCorsi->currentText()).value_or(0);
    g_IdAttivita = idAttivitaElenco_.value(ui->cmbCorsi->currentIndex());
    LeggiAttivitaScelta(g_IdAttivita);
    ui->lblDenComp->setText(g_IndirizzoCorso);
    ui->lblComp->setText(QString::number(g_Componente));
    ui->cmdCorsoPadre->setEnabled(g_IdCorsoPadre != -1);
    ScriviStatoDichiarazione(EsisteDichiarazionePeriodo(g_IdAttivita));
    ui->CmdConfer->setEnabled(true);
}

void SelCorso::ScriviStatoDichiarazione(bool dichiarata, Parole parole) {
    ui->lblRendicontato->setText(parole == Parole::Dichiarazione ? TestoStatoDichiarazione(dichiarata, false)
                                                                 : TestoStatoDichiarazione(dichiarata));
    selcorso::coloraTesto(ui->lblRendicontato, dichiarata ? QColor(0, 128, 0) : QColor(255, 0, 0));
}

void SelCorso::CmdConfer_Click() {
    if (ui->cmbCorsi->currentText().isEmpty()) {
        kl::MsgBox(QStringLiteral("Selezionare un'attività formativa"), kl::vbCritical,
                   QStringLiteral("Selezione Attività Formativa"));
        ui->cmbCorsi->setFocus();
        return;
    }
    if (!VerificaSceltaDichiarazione(idAttivitaElenco_.value(ui->cmbCorsi->currentIndex()),
                                     ui->cmbCorsi->currentText()))
        return;
    if (!selcorso::dichiarazioneCosti()) return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    kl::Window& finestra = selcorso::dichiarazioneCosti()();
    // The declaration window puts the pointer back when it activates.
    QApplication::restoreOverrideCursor();
    attivazione.showModal(finestra);
}

void SelCorso::CmdSituazione_Click() {
    // The pop-up puts the pointer back when it activates.
    PuntatoreClessidra();
    kl::DoEvents();
    g_ChiamanteSituazioneCorsi = QStringLiteral("SELCORSO");
    attivazione.showModal(SituazioneCorsi::instance(), [] { g_PrimaAttivazioneSelCorso = false; });
}

void SelCorso::cmdCorsoPadre_Click() {
    if (!selcorso::corsoPadre()) return;
    attivazione.showModal(selcorso::corsoPadre()(), [] { g_PrimaAttivazioneSelCorso = false; });
}

void SelCorso::onUnload(bool& cancel) {
    (void)cancel;  // the closing is never refused
    try {
        PulisciDichiarazioniProgettiNonGestiti();
    } catch (const kl::AppError& e) {
        kl::logError(e, QStringLiteral("SelCorso.Form_Unload"));
        kl::MsgBox(QStringLiteral("Selezione Attività Formativa (Form_Unload) - ") + e.numberAndDescription(),
                   kl::vbCritical, QStringLiteral("Contattare il V.M.T."));
    }
}

#include "moc_SelCorso.cpp"
