#include "r1print/rev2/windows/FinestraModelloR1II.h"

#include "r1print/rev2/DatiIntestazioneII.h"
#include "r1print/rev2/StatoRendicontiII.h"

#include "core/Globals.h"
#include "core/windows/Immagini.h"
#include "core/PrinterSetup.h"
#include "platform/base/AppError.h"
#include "platform/base/DoEvents.h"
#include "platform/print/CurrentPrinter.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/RunMode.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

namespace {
// The print's name, proposed for the file it prints into.
const QString kNomeStampaII = QStringLiteral("Mod. R1 II Revisione");
}  // namespace

FinestraModelloR1II::FinestraModelloR1II(QWidget* parent) : kl::Window(parent) {}

FinestraModelloR1II::~FinestraModelloR1II() = default;

void FinestraModelloR1II::adottaStato(R1PageState& stato) {
    stato_ = &stato;
    stato_->avanzamento = &avanzamento_;
    on(control<QPushButton>(QStringLiteral("CmdEsci")), &QPushButton::clicked, [this] { unload(); });
    on(control<QPushButton>(QStringLiteral("cmdStampa")), &QPushButton::clicked, [this] { cmdStampa_Click(); });
    on(control<QPushButton>(QStringLiteral("cmdImpostaPrinter")), &QPushButton::clicked,
       [] { ImpostaStampante(kNomeStampaII); });
}

std::optional<qint32> FinestraModelloR1II::attivitaScelta() const {
    const QVariant chiave = control<QComboBox>(QStringLiteral("CmbCorso"))->currentData();
    if (!chiave.isValid()) return std::nullopt;
    return chiave.toInt();
}

void FinestraModelloR1II::onLoad() {
    control<QPushButton>(QStringLiteral("cmdAnteprima"))
        ->setVisible(g_ModoEsecuzione == QLatin1String("DEBUG") || g_ModoEsecuzione == QLatin1String("FUNZIONARIO"));
    control<QLabel>(QStringLiteral("LblStampaDi"))->setVisible(false);
    control<QPushButton>(QStringLiteral("cmdImpostaPrinter"))
        ->setIcon(Immagini::instance().immagine(QStringLiteral("imgStampa")));
    CaricaComboAttivita();
    ImpostaTipoStampa(*stato_);
}

void FinestraModelloR1II::onActivate() {
    preparaStampa();
    mostraTipoStampa();
}

void FinestraModelloR1II::onQueryUnload(bool& cancel, kl::UnloadMode) {
    // The pages work on the window's state until the run ends.
    if (stampaInCorso) cancel = true;
}

// What every activation and every press do first: the window repainted, the
// exit picture, the criteria, pending events, the print data.
void FinestraModelloR1II::preparaStampa() {
    repaint();
    control<QPushButton>(QStringLiteral("CmdEsci"))->setIcon(Immagini::instance().immagine(QStringLiteral("imgExit")));
    MostraCriteriSelezionatiR1(*this);
    kl::DoEvents();
    caricaDatiStampa();
}

void FinestraModelloR1II::mostraTipoStampa() {
    control<QLabel>(QStringLiteral("LblTipStampa"))->setText(QStringLiteral("Tipo stampa : ") + stato_->DicituraStampa);
}

void FinestraModelloR1II::cmdStampa_Click() {
    // One print run: its pages and statements go into one PDF file, written
    // when the run ends; a file of an earlier run is replaced only when the
    // user says so.
    avanzamento_.durante(
        [this] { EseguiStampa({.titolo = windowTitle(), .nomeStampa = kNomeStampaII}, [this] { stampa(); }); });
}

void FinestraModelloR1II::stampa() {
    preparaStampa();
    control<QLabel>(QStringLiteral("LblStampaDi"))->setVisible(true);
    mostraTipoStampa();

    // A run yields at every progress step: it is neither started twice nor
    // left without its window.
    QPushButton* stampa = control<QPushButton>(QStringLiteral("cmdStampa"));
    QPushButton* esci = control<QPushButton>(QStringLiteral("CmdEsci"));
    stampaInCorso = true;
    stampa->setEnabled(false);
    esci->setEnabled(false);
    struct Fine {
        FinestraModelloR1II& finestra;
        QPushButton* stampa;
        QPushButton* esci;
        ~Fine() {
            finestra.stampaInCorso = false;
            stampa->setEnabled(true);
            esci->setEnabled(true);
        }
    } fine{*this, stampa, esci};
    try {
        stampaModello(attivitaScelta());
    } catch (const kl::AppError& e) {
        // A half-drawn page is never sent, and the run stops here.
        kl::discardOpenPrintJob();
        puntatore.Clessidra(false);
        kl::MsgBox(QStringLiteral("StampaModelloR1 - ") + e.numberAndDescription(), kl::vbCritical, windowTitle());
        return;
    }
    stampaQuoteParte(CRStampa5C, puntatore);
}

void FinestraModelloR1II::CaricaComboAttivita() {
    const std::vector<VoceAttivitaII> voci = ElencoAttivitaRendicontate();
    QComboBox* corsi = control<QComboBox>(QStringLiteral("CmbCorso"));
    corsi->clear();
    corsi->addItem(kTutteLeAttivita);
    for (const VoceAttivitaII& v : voci) corsi->addItem(v.testo, v.IdAttivita);
    corsi->setCurrentIndex(0);
}
