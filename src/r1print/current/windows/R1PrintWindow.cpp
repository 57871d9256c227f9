#include "r1print/current/windows/R1PrintWindow.h"

#include "r1print/control/R1PrintGlobals.h"
#include "r1print/current/Sez5CReports.h"

#include "core/Globals.h"
#include "core/windows/Immagini.h"
#include "core/windows/PrinterSetup.h"
#include "platform/base/DoEvents.h"
#include "platform/print/CurrentPrinter.h"
#include "platform/ui/Dialogs.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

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

FinestraStampaR1::FinestraStampaR1(QWidget* parent) : kl::Window(parent) {}

FinestraStampaR1::~FinestraStampaR1() = default;

void FinestraStampaR1::adottaStato(std::unique_ptr<R1PageState> stato) {
    stato_ = std::move(stato);
    stato_->avanzamento = this;
    on(control<QPushButton>(QStringLiteral("CmdEsci")), &QPushButton::clicked, [this] { unload(); });
}

void FinestraStampaR1::onLoad() {
    if (!marcaDelTipo(g_TipoStampa, stato_->DicituraStampa, stato_->StampaBozza))
        kl::MsgBox(QStringLiteral("TipoStampa non previsto"));
}

void FinestraStampaR1::onActivate() {
    // The print belongs to the opening: a later activation finds it done.
    if (stampaAvviata) return;
    stampaAvviata = true;
    stampaInCorso = true;
    QPushButton* esci = control<QPushButton>(QStringLiteral("CmdEsci"));
    esci->setEnabled(false);
    struct Fine {
        FinestraStampaR1& finestra;
        QPushButton* esci;
        ~Fine() {
            finestra.stampaInCorso = false;
            esci->setEnabled(true);
        }
    } fine{*this, esci};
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

void FinestraStampaR1::onQueryUnload(bool& cancel, kl::UnloadMode) {
    // The page routines work on the window's state until the print ends.
    if (stampaInCorso) cancel = true;
}

void FinestraStampaR1::impostaStato(const QString& testo) {
    QLabel* stato = control<QLabel>(QStringLiteral("LblStampaDi"));
    stato->setText(testo);
    stato->repaint();
}

void FinestraStampaR1::impostaAvanzamento(int percentuale) {
    control<QProgressBar>(QStringLiteral("PrgBar1"))->setValue(percentuale);
}

void FinestraStampaR1::mostraTipoStampa() {
    QLabel* tipo = control<QLabel>(QStringLiteral("LblTipStampa"));
    tipo->setText(QStringLiteral("Tipo stampa : ") + stato_->DicituraStampa);
    tipo->repaint();
}

void FinestraStampaR1::MostraCriteriSelezionati() {
    const std::pair<const char*, QString> etichette[] = {
        {"lblAnnoFormativo", g_AnnGestEsteso},   {"lblDirettiva", QString::number(g_CodDiret)},
        {"lblNumPratica", g_NumPratica},         {"lblNumDetermina", g_NumDetermina},
        {"lblDataDetermina", g_DataDetermina},   {"lblProgrConvenzione", QString::number(g_ProgrConvenzione)},
        {"lblConvenzioneRep", g_ConvenzioneRep}, {"LblObiettivo", g_Obiettivo},
    };
    for (const auto& [nome, testo] : etichette) control<QLabel>(QString::fromLatin1(nome))->setText(testo);
}

void FinestraStampaR1::stampa() {
    R1PageState& s = *stato_;
    repaint();
    control<QPushButton>(QStringLiteral("CmdEsci"))->setIcon(Immagini::instance().immagine(QStringLiteral("imgExit")));
    MostraCriteriSelezionati();
    kl::DoEvents();

    if (g_StampaModuloVuoto) {
        s.StampaBozza = true;
        s.DicituraStampa = QStringLiteral("BOZZA VUOTA");
        mostraTipoStampa();
        stampaModuloVuoto();
        return;
    }

    caricaDatiIntestazione();
    mostraTipoStampa();
    if (g_TipoStampa == QLatin1String("Definitiva")) {
        s.StampaBozza = false;
        stampaModello();
    } else if (g_TipoStampa == QLatin1String("SEZIONI-COMPILATE") || g_TipoStampa == QLatin1String("BOZZA-SINGOLA")) {
        s.StampaBozza = true;
        stampaModello();
    } else if (g_TipoStampa == QLatin1String("ANTEPRIMA")) {
        s.StampaBozza = true;
    } else {
        kl::MsgBox(QStringLiteral("TipoStampa = ") + g_TipoStampa);
        // A kind the window does not know prints nothing else: without a
        // mark its pages would pass for the definitive original.
        if (!marcaDelTipo(g_TipoStampa, s.DicituraStampa, s.StampaBozza)) return;
    }

    if (s.StampaBozza) {
        if (g_SezioneDaStampare == QLatin1String("ContoEconomico")) StampaContoEconomicoR1(CRStampa5C, puntatore);
        return;
    }
    StampaReportSez5C(CRStampa5C, puntatore);
    if (kl::MsgBox(QStringLiteral("Stampare una COPIA del Mod.R1 appena stampato in ORIGINALE?"), kl::vbYesNo,
                   QStringLiteral("Stampa Mod.R1 COPIA")) != kl::Answer::Yes)
        return;
    s.DicituraStampa = QStringLiteral("COPIA");
    mostraTipoStampa();
    stampaModello();
    StampaReportSez5C(CRStampa5C, puntatore);
}
