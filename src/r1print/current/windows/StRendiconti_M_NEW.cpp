#include "r1print/current/windows/StRendiconti_M_NEW.h"

#include "ui_StRendiconti_M_NEW.h"

#include "r1print/control/R1PrintGlobals.h"
#include "r1print/current/R1PrintDriver.h"
#include "r1print/current/Sez5CReports.h"
#include "r1print/kit/R1BlankModule.h"
#include "r1print/kit/R1HeaderData.h"

#include "core/Globals.h"
#include "core/windows/Immagini.h"
#include "core/windows/PrinterSetup.h"
#include "platform/base/DoEvents.h"
#include "platform/print/CurrentPrinter.h"
#include "platform/ui/Dialogs.h"

namespace {

// The mark and the non-definitive flag of each print kind (compared
// exactly); false for a kind the window does not know.
bool marcaDelTipo(const QString& tipo, QString& dicitura, bool& bozza) {
    const struct {
        const char* tipo;
        const char* dicitura;
        bool bozza;
    } tipi[] = {{"Definitiva", "ORIGINALE", false},       {"SEZIONI-COMPILATE", "SEZIONI-COMPILATE", true},
                {"BOZZA-SINGOLA", "BOZZA-SINGOLA", true}, {"ANTEPRIMA", "ANTEPRIMA", true},
                {"MODULO-VUOTO", "MODULO-VUOTO", true},   {"Bozza", "BOZZA", true}};
    for (const auto& t : tipi) {
        if (tipo != QLatin1String(t.tipo)) continue;
        dicitura = QString::fromLatin1(t.dicitura);
        bozza = t.bozza;
        return true;
    }
    return false;
}

}  // namespace

StRendiconti_M_NEW::StRendiconti_M_NEW() : ui(std::make_unique<Ui::StRendiconti_M_NEW>()) {
    ui->setupUi(this);
    stato.avanzamento = this;
    on(ui->CmdEsci, &QPushButton::clicked, [this] { unload(); });
}

StRendiconti_M_NEW::~StRendiconti_M_NEW() = default;

void StRendiconti_M_NEW::onLoad() {
    if (!marcaDelTipo(g_TipoStampa, stato.DicituraStampa, stato.StampaBozza))
        kl::MsgBox(QStringLiteral("TipoStampa non previsto"));
}

void StRendiconti_M_NEW::onActivate() {
    // The print belongs to the opening: a later activation finds it done.
    if (stampaAvviata) return;
    stampaAvviata = true;
    stampaInCorso = true;
    ui->CmdEsci->setEnabled(false);
    struct Fine {
        StRendiconti_M_NEW& finestra;
        ~Fine() {
            finestra.stampaInCorso = false;
            finestra.ui->CmdEsci->setEnabled(true);
        }
    } fine{*this};
    try {
        stampa();
        // The run's pages are out: a PDF file is written now, while the
        // window still shows the run's last status line.
        ConcludiStampaSuFile();
    } catch (...) {
        // A half-drawn page is never sent.
        kl::discardOpenPrintJob();
        puntatore.Clessidra(false);
        throw;
    }
}

void StRendiconti_M_NEW::onQueryUnload(bool& cancel, kl::UnloadMode) {
    // The page routines work on the window's state until the print ends.
    if (stampaInCorso) cancel = true;
}

void StRendiconti_M_NEW::impostaStato(const QString& testo) {
    ui->LblStampaDi->setText(testo);
    ui->LblStampaDi->repaint();
}

void StRendiconti_M_NEW::impostaAvanzamento(int percentuale) { ui->PrgBar1->setValue(percentuale); }

void StRendiconti_M_NEW::mostraTipoStampa() {
    ui->LblTipStampa->setText(QStringLiteral("Tipo stampa : ") + stato.DicituraStampa);
    ui->LblTipStampa->repaint();
}

void StRendiconti_M_NEW::MostraCriteriSelezionati() {
    ui->lblAnnoFormativo->setText(g_AnnGestEsteso);
    ui->lblDirettiva->setText(QString::number(g_CodDiret));
    ui->lblNumPratica->setText(g_NumPratica);
    ui->lblNumDetermina->setText(g_NumDetermina);
    ui->lblDataDetermina->setText(g_DataDetermina);
    ui->lblProgrConvenzione->setText(QString::number(g_ProgrConvenzione));
    ui->lblConvenzioneRep->setText(g_ConvenzioneRep);
    ui->LblObiettivo->setText(g_Obiettivo);
}

void StRendiconti_M_NEW::stampa() {
    repaint();
    ui->CmdEsci->setIcon(Immagini::instance().immagine(QStringLiteral("imgExit")));
    MostraCriteriSelezionati();
    kl::DoEvents();

    if (g_StampaModuloVuoto) {
        stato.StampaBozza = true;
        stato.DicituraStampa = QStringLiteral("BOZZA VUOTA");
        mostraTipoStampa();
        StampaModuloVuotoR1(this);
        return;
    }

    CaricaDatiIntestazioneR1(stato);
    mostraTipoStampa();
    if (g_TipoStampa == QLatin1String("Definitiva")) {
        stato.StampaBozza = false;
        StampaModelloR1(stato);
    } else if (g_TipoStampa == QLatin1String("SEZIONI-COMPILATE") || g_TipoStampa == QLatin1String("BOZZA-SINGOLA")) {
        stato.StampaBozza = true;
        StampaModelloR1(stato);
    } else if (g_TipoStampa == QLatin1String("ANTEPRIMA")) {
        stato.StampaBozza = true;
    } else {
        kl::MsgBox(QStringLiteral("TipoStampa = ") + g_TipoStampa);
        // A kind the window does not know prints nothing else: without a
        // mark its pages would pass for the definitive original.
        if (!marcaDelTipo(g_TipoStampa, stato.DicituraStampa, stato.StampaBozza)) return;
    }

    if (stato.StampaBozza) {
        if (g_SezioneDaStampare == QLatin1String("ContoEconomico")) StampaContoEconomicoR1(CRStampa5C, puntatore);
        return;
    }
    StampaReportSez5C(CRStampa5C, puntatore);
    if (kl::MsgBox(QStringLiteral("Stampare una COPIA del Mod.R1 appena stampato in ORIGINALE?"), kl::vbYesNo,
                   QStringLiteral("Stampa Mod.R1 COPIA")) != kl::Answer::Yes)
        return;
    stato.DicituraStampa = QStringLiteral("COPIA");
    mostraTipoStampa();
    StampaModelloR1(stato);
    StampaReportSez5C(CRStampa5C, puntatore);
}
