#include "registers/courses/windows/AllCorsi.h"

#include "ui_AllCorsi.h"

#include "core/ClientCompanyPredicates.h"
#include "core/DossierActivityPredicates.h"
#include "core/Globals.h"
#include "core/HelpDisplay.h"
#include "core/KeyFilters.h"
#include "core/MergedCourses.h"
#include "core/windows/Immagini.h"
#include "core/windows/KeyFilterAdapter.h"
#include "platform/base/AppError.h"
#include "platform/base/DoEvents.h"
#include "platform/base/EndProgram.h"
#include "platform/base/ErrorLog.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/widgets/RecordsetModel.h"
#include "registers/courses/windows/AllCorsDettagli.h"
#include "services/ServiceProtocol.h"

#include <QApplication>
#include <QEvent>
#include <QIcon>
#include <QKeyEvent>

namespace all_corsi {

const QString kCrLf = QStringLiteral("\r\n");

void errore(const QString& procedura, const kl::AppError& e) {
    kl::logError(e, procedura);
    kl::MsgBox(procedura + QStringLiteral(" - ") + e.numberAndDescription(), kl::vbCritical);
}

}  // namespace all_corsi

using namespace all_corsi;

AllCorsi::AllCorsi() : ui(std::make_unique<Ui::AllCorsi>()) {
    ui->setupUi(this);
    imposta({
                .sqlDettaglio = [this](qint32 corso) { return SqlAllieviIscritti(corso, committenti()); },
                .sqlTotale = [](qint32 corso) { return SqlAllieviNonIscritti(corso); },
                .associa = [](qint32 corso, const QStringList& codici) { IscriviAllievi(*g_dbKL5500, corso, codici); },
                .rimuovi = [](qint32 corso,
                              const QStringList& codici) { RimuoviIscrizioni(*g_dbKL5500, corso, codici); },
                .domandaTutti =
                    QStringLiteral("Il numero di allievi che verranno associati è %1 Procedere all'associazione?"),
                .titoloTutti = QStringLiteral("Associazione allievi al corso"),
            },
            {ui->cmbCorsi, ui->GrdDet, ui->GrdTot, ui->CmdAggUno, ui->CmdAggTutti, ui->CmdRimUno, ui->CmdRimTutti,
             ui->CmdDettAlunno});
    for (QLineEdit* data : {ui->txtDataNascGG, ui->txtDataNascMM, ui->txtDataNascAA}) {
        ApplicaFiltroTasti(data, FiltraCarattereIntero);
        on(data, &QLineEdit::editingFinished, [this] { dataFineLasciata(); });
    }
    on(ui->cmbCorsi, &QComboBox::activated, [this](int indice) { cmbCorsi_Click(indice); });
    ui->cmbCorsi->installEventFilter(this);
    on(ui->cmdAiuto, &QToolButton::clicked, [] { MostraAiuto(21000); });
    on(ui->CmdEsci, &QToolButton::clicked, [this] { CmdEsci_Click(); });
    ui->LblTrasmesso->hide();
    ui->LblFineCorso->hide();
}

AllCorsi::~AllCorsi() = default;

void AllCorsi::onLoad() {
    setHelpContext(21000);
    for (QWidget* w : std::initializer_list<QWidget*>{ui->Label19, ui->lblComp, ui->lblDenComp})
        w->setVisible(!g_DirettivaMultiop);
    primaAttivazione_ = true;
}

void AllCorsi::onActivate() {
    update();
    if (!primaAttivazione_) return;
    primaAttivazione_ = false;
    ui->cmdAiuto->setIcon(QIcon(Immagini::instance().immagine(QStringLiteral("imgHelp"))));
    ui->CmdEsci->setIcon(QIcon(Immagini::instance().immagine(QStringLiteral("imgExit"))));
    AbilitaPulsantiAssociazione();
    MostraCriteriSelezionati();
    CaricaElencoCorsi();
}

void AllCorsi::CaricaElencoCorsi() {
    corsi_ = PersoneCorso::CaricaElencoCorsi();
    for (QLineEdit* data : {ui->txtDataNascGG, ui->txtDataNascMM, ui->txtDataNascAA}) data->setEnabled(false);
}

bool AllCorsi::committenti() const {
    return AttivitaGestisceCommittenti(g_CodDiret, g_AnnGest.toInt(), CorsoCorrente());
}

bool AllCorsi::eventFilter(QObject* watched, QEvent* event) {
    // The list opens on a click, on F4 and on Alt+Down.
    bool apertura = watched == ui->cmbCorsi && event->type() == QEvent::MouseButtonPress;
    if (watched == ui->cmbCorsi && event->type() == QEvent::KeyPress) {
        const auto* tasto = static_cast<QKeyEvent*>(event);
        apertura = tasto->key() == Qt::Key_F4 ||
                   (tasto->key() == Qt::Key_Down && tasto->modifiers().testFlag(Qt::AltModifier));
    }
    if (apertura) handle([this] { cmbCorsi_DropDown(); });
    return PersoneCorso::eventFilter(watched, event);
}

void AllCorsi::cmbCorsi_DropDown() {
    const QString g = ui->txtDataNascGG->text(), m = ui->txtDataNascMM->text(), a = ui->txtDataNascAA->text();
    if (g.isEmpty() && m.isEmpty() && a.isEmpty()) return;
    if (ComponiData(g, m, a).isValid()) return;
    kl::MsgBox(QStringLiteral("Data di fine corso non valida.") + QStringLiteral("\n\r") +
                   QStringLiteral("Reimpostarla e riprovare."),
               kl::vbInformation, QStringLiteral("Controllo data fine corso"));
    ui->txtDataNascGG->setFocus();
}

void AllCorsi::dataFineLasciata() {
    const int indice = ui->cmbCorsi->currentIndex();
    if (indice < 0 || indice >= corsi_.size()) return;
    const QDate data = ComponiData(ui->txtDataNascGG->text(), ui->txtDataNascMM->text(), ui->txtDataNascAA->text());
    corsi_[indice].dataFine = data.isValid() ? data.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

void AllCorsi::cmbCorsi_Click(int indice) {
    ui->cmbCorsi->setToolTip(ui->cmbCorsi->currentText());
    QList<QLineEdit*> date{ui->txtDataNascGG, ui->txtDataNascMM, ui->txtDataNascAA};
    if (indice < 0 || indice >= corsi_.size()) {
        ui->lblComp->clear();
        ui->lblDenComp->clear();
        for (QLineEdit* d : date) {
            d->clear();
            d->setEnabled(false);
        }
        return;
    }
    const CorsoElenco& corso = corsi_[indice];
    ui->lblComp->setText(corso.componente);
    ui->lblDenComp->setText(corso.denComponente);
    for (QLineEdit* d : date) d->setEnabled(true);
    ui->txtDataNascGG->setText(corso.dataFine.mid(0, 2));
    ui->txtDataNascMM->setText(corso.dataFine.mid(3, 2));
    ui->txtDataNascAA->setText(corso.dataFine.mid(6, 4));
    if (corso.fineCorso || g_ConsuntivoStampato || g_RendicontoTrasmesso) {
        DisabilitaPulsantiAssociazione();
        for (QLineEdit* d : date) d->setEnabled(false);
        ui->LblTrasmesso->setVisible(g_RendicontoTrasmesso);
        ui->LblFineCorso->setVisible(!g_RendicontoTrasmesso);
    } else {
        AbilitaPulsantiAssociazione();
        ui->LblTrasmesso->hide();
        ui->LblFineCorso->hide();
    }
    if (CorsoPrincipaleConAccorpati(corso.idAttivita))
        kl::MsgBox(QStringLiteral("L'attività selezionata è un progetto.") + kCrLf +
                       QStringLiteral("Non è possibile associare allievi a questa tipologia di attività, gli allievi "
                                      "eventualmente associati dovranno essere rimossi.") +
                       kCrLf +
                       QStringLiteral("Non viene garantita la correttezza dei dati di frequenza degli apprendisti "
                                      "sui progetti."),
                   kl::vbInformation, QStringLiteral("Iscrizioni Apprendisti"));
    PuntatoreAttesa();
    kl::yieldToMessageLoop();
    CaricaGriglie(corso.idAttivita);
    PuntatoreNormale();
    kl::yieldToMessageLoop();
}

void AllCorsi::GrigliaCaricata() {
    g_IdAttivita = CorsoCorrente();
    ui->TxtIdAttivita->setText(QString::number(CorsoCorrente()));
    // Every enrolment not withdrawn whose admission is still empty gets its
    // details now, one after the other, in grid order.
    DettagliMancanti(
        [this](int r) { return cella(ui->GrdDet, r, 5) == QLatin1String("NO") && cella(ui->GrdDet, r, 6).isEmpty(); });
}

bool AllCorsi::DettaglioDisponibile() const { return ui->LblTrasmesso->isHidden(); }

void AllCorsi::Dettaglio() {
    const int riga = ui->GrdDet->currentIndex().row();
    if (righe(ui->GrdDet) == 0 || riga < 0) return;
    celle_ = CelleIscrizione(kColonneIscrizione);
    for (int colonna = 1; colonna < kColonneIscrizione; ++colonna) celle_[colonna] = cella(ui->GrdDet, riga, colonna);
    confermate_ = false;
    AllCorsDettagli::instance().showModal();
    // Closed without its confirmation: nothing to store.
    if (!confermate_) return;
    try {
        SalvaDettagliIscrizione(*g_dbKL5500, CorsoCorrente(), celle_, committenti());
    } catch (const kl::AppError& e) {
        errore(QStringLiteral("CmdDettAlunno_Click"), e);
    }
    RileggiDettaglio(celle_.value(1));
}

bool AllCorsi::SalvaDate() {
    try {
        SalvaDateFineCorso(*g_dbKL5500, corsi_);
        return true;
    } catch (const kl::AppError& e) {
        errore(QStringLiteral("SalvaDateFineCorso"), e);
        return false;
    }
}

void AllCorsi::CmdEsci_Click() {
    SalvaDate();
    unload();
}

// Closed from its title bar it stores the end dates as its exit does.
void AllCorsi::onQueryUnload(bool& cancel, kl::UnloadMode mode) {
    (void)cancel;
    if (mode == kl::UnloadMode::FormControlMenu) SalvaDate();
}

#include "moc_AllCorsi.cpp"
