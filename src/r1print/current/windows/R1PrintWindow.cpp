#include "r1print/current/windows/R1PrintWindow.h"

#include "r1print/control/R1PrintGlobals.h"
#include "r1print/current/R1PrintRun.h"

#include "core/Globals.h"
#include "core/windows/Immagini.h"
#include "core/PrinterSetup.h"
#include "platform/base/AppError.h"
#include "platform/print/PrintFileErrors.h"
#include "platform/base/DoEvents.h"
#include "platform/print/CurrentPrinter.h"
#include "platform/ui/Dialogs.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

FinestraStampaR1::FinestraStampaR1(QWidget* parent) : kl::Window(parent) {}

FinestraStampaR1::~FinestraStampaR1() = default;

void FinestraStampaR1::adottaStato(std::unique_ptr<R1PageState> stato) {
    stato_ = std::move(stato);
    stato_->avanzamento = &avanzamento_;
    on(control<QPushButton>(QStringLiteral("CmdEsci")), &QPushButton::clicked, [this] { unload(); });
}

void FinestraStampaR1::onLoad() {
    if (!MarcaTipoStampaR1(g_TipoStampa, stato_->DicituraStampa, stato_->StampaBozza))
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
    stampa();
}

void FinestraStampaR1::onQueryUnload(bool& cancel, kl::UnloadMode) {
    // The page routines work on the window's state until the print ends.
    if (stampaInCorso) cancel = true;
}

void AvanzamentoFinestraR1::impostaStato(const QString& testo) {
    QLabel* stato = finestra_.control<QLabel>(QStringLiteral("LblStampaDi"));
    stato->setText(testo);
    // A file's path may be longer than the line: the whole text on hover.
    stato->setToolTip(testo);
    stato->repaint();
}

void AvanzamentoFinestraR1::impostaAvanzamento(int percentuale) {
    finestra_.control<QProgressBar>(QStringLiteral("PrgBar1"))->setValue(percentuale);
}

void AvanzamentoFinestraR1::durante(const std::function<void()>& corsa) {
    try {
        corsa();
    } catch (const kl::AppError& e) {
        if (e.number() == kl::kPrinterError) {
            impostaStato(QString());
            impostaAvanzamento(0);
        }
        throw;
    }
}

void FinestraStampaR1::mostraTipoStampa() {
    QLabel* tipo = control<QLabel>(QStringLiteral("LblTipStampa"));
    tipo->setText(QStringLiteral("Tipo stampa : ") + stato_->DicituraStampa);
    tipo->repaint();
}

// serves: MostraDatiPratica, AggiornaEtichetteTestata
void MostraCriteriSelezionatiR1(const kl::Window& finestra) {
    const std::pair<const char*, QString> etichette[] = {
        {"lblAnnoFormativo", g_AnnGestEsteso},   {"lblDirettiva", QString::number(g_CodDiret)},
        {"lblNumPratica", g_NumPratica},         {"lblNumDetermina", g_NumDetermina},
        {"lblDataDetermina", g_DataDetermina},   {"lblProgrConvenzione", QString::number(g_ProgrConvenzione)},
        {"lblConvenzioneRep", g_ConvenzioneRep}, {"LblObiettivo", g_Obiettivo},
    };
    for (const auto& [nome, testo] : etichette) finestra.control<QLabel>(QString::fromLatin1(nome))->setText(testo);
}

void FinestraStampaR1::stampa() {
    repaint();
    control<QPushButton>(QStringLiteral("CmdEsci"))->setIcon(Immagini::instance().immagine(QStringLiteral("imgExit")));
    MostraCriteriSelezionatiR1(*this);
    kl::DoEvents();
    // One print run: its pages and reports go into one PDF file, written
    // while the window still shows the run's last status line; a file of
    // an earlier print is replaced only when the user says so.
    const QString nome =
        QStringLiteral("Mod. R1 ") + (g_StampaModuloVuoto ? QStringLiteral("BOZZA VUOTA") : stato_->DicituraStampa);
    avanzamento_.durante([&] {
        EseguiStampa({.titolo = windowTitle(), .nomeStampa = nome}, [this] {
            EseguiStampaR1({.stato = *stato_,
                            .report = CRStampa5C,
                            .puntatore = puntatore,
                            .mostraTipoStampa = [this] { mostraTipoStampa(); },
                            .moduloVuoto = [this] { stampaModuloVuoto(); },
                            .preparaModello = [this] { caricaDatiIntestazione(); },
                            .modello = [this] { stampaModello(); },
                            .sez5C = opzioniReportSez5C()});
        });
    });
}
