#include "r1print/rev2/windows/StRendicontiII.h"

#include "ui_StRendicontiII.h"

#include "r1print/rev2/DatiIntestazioneII.h"
#include "r1print/rev2/ModelloR1II.h"
#include "r1print/rev2/QuoteParteII.h"

#include "core/Globals.h"
#include "core/windows/Immagini.h"
#include "core/windows/PrinterSetup.h"
#include "platform/base/AppError.h"
#include "platform/base/DoEvents.h"
#include "platform/print/CurrentPrinter.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/RunMode.h"

StRendicontiII::StRendicontiII() : ui(std::make_unique<Ui::StRendicontiII>()) {
    ui->setupUi(this);
    stato.avanzamento = this;
    on(ui->CmdEsci, &QPushButton::clicked, [this] { unload(); });
    on(ui->cmdStampa, &QPushButton::clicked, [this] { cmdStampa_Click(); });
}

StRendicontiII::~StRendicontiII() = default;

std::optional<qint32> StRendicontiII::attivitaScelta() const {
    const QVariant chiave = ui->CmbCorso->currentData();
    if (!chiave.isValid()) return std::nullopt;
    return chiave.toInt();
}

void StRendicontiII::onLoad() {
    ui->cmdAnteprima->setVisible(g_ModoEsecuzione == QLatin1String("DEBUG") ||
                                 g_ModoEsecuzione == QLatin1String("FUNZIONARIO"));
    ui->LblStampaDi->setVisible(false);
    CaricaComboAttivita();
    ImpostaTipoStampa(stato);
}

void StRendicontiII::onActivate() {
    repaint();
    ui->CmdEsci->setIcon(Immagini::instance().immagine(QStringLiteral("imgExit")));
    MostraCriteriSelezionati();
    kl::DoEvents();
    CaricaDatiIntestazione(stato);
    ui->LblTipStampa->setText(QStringLiteral("Tipo stampa : ") + stato.TipoStampaTesto);
}

void StRendicontiII::onQueryUnload(bool& cancel, kl::UnloadMode) {
    // The pages work on the window's state until the run ends.
    if (stampaInCorso) cancel = true;
}

void StRendicontiII::cmdStampa_Click() {
    repaint();
    ui->CmdEsci->setIcon(Immagini::instance().immagine(QStringLiteral("imgExit")));
    MostraCriteriSelezionati();
    kl::DoEvents();
    CaricaDatiIntestazione(stato);
    ui->LblStampaDi->setVisible(true);
    ui->LblTipStampa->setText(QStringLiteral("Tipo stampa : ") + stato.TipoStampaTesto);
    stato.AttivitaScelta = attivitaScelta();

    // A run yields at every progress step: it is neither started twice nor
    // left without its window.
    stampaInCorso = true;
    ui->cmdStampa->setEnabled(false);
    ui->CmdEsci->setEnabled(false);
    struct Fine {
        StRendicontiII& finestra;
        ~Fine() {
            finestra.stampaInCorso = false;
            finestra.ui->cmdStampa->setEnabled(true);
            finestra.ui->CmdEsci->setEnabled(true);
        }
    } fine{*this};
    try {
        StampaModelloR1(stato);
    } catch (const kl::AppError& e) {
        // A half-drawn page is never sent, and the run stops here.
        kl::discardOpenPrintJob();
        puntatore.Clessidra(false);
        kl::MsgBox(QStringLiteral("StampaModelloR1 - ") + e.numberAndDescription(), kl::vbCritical, windowTitle());
        return;
    }
    StampaQuoteParteSez5C(stato, CRStampa5C, puntatore);
    // The run's pages and statements are out: a PDF file is written now,
    // holding them all.
    ConcludiStampaSuFile();
}

void StRendicontiII::impostaStato(const QString& testo) {
    ui->LblStampaDi->setText(testo);
    ui->LblStampaDi->repaint();
}

void StRendicontiII::impostaAvanzamento(int percentuale) { ui->PrgBar1->setValue(percentuale); }

void StRendicontiII::CaricaComboAttivita() {
    const std::vector<VoceAttivitaII> voci = ElencoAttivitaRendicontate();
    ui->CmbCorso->clear();
    ui->CmbCorso->addItem(kTutteLeAttivita);
    for (const VoceAttivitaII& v : voci) ui->CmbCorso->addItem(v.testo, v.IdAttivita);
    ui->CmbCorso->setCurrentIndex(0);
}

void StRendicontiII::MostraCriteriSelezionati() {
    ui->lblAnnoFormativo->setText(g_AnnGestEsteso);
    ui->lblDirettiva->setText(QString::number(g_CodDiret));
    ui->lblNumPratica->setText(g_NumPratica);
    ui->lblNumDetermina->setText(g_NumDetermina);
    ui->lblDataDetermina->setText(g_DataDetermina);
    ui->lblProgrConvenzione->setText(QString::number(g_ProgrConvenzione));
    ui->lblConvenzioneRep->setText(g_ConvenzioneRep);
    ui->LblObiettivo->setText(g_Obiettivo);
}
