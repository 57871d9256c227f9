#include "r1print/p/windows/StRendiconti_P_NEW.h"

#include "ui_StRendiconti_P_NEW.h"

#include "r1print/control/R1PrintGlobals.h"
#include "r1print/current/R1PrintRun.h"
#include "r1print/kit/R1BlankModule.h"
#include "r1print/kit/R1HeaderData.h"
#include "r1print/p/PFormOptions.h"
#include "r1print/p/R1PrintDriverP.h"

#include "calc/AggregatedCourses.h"
#include "core/DossierMacroCourses.h"
#include "core/Globals.h"
#include "core/windows/Immagini.h"
#include "core/windows/PrinterSetup.h"
#include "platform/base/DoEvents.h"
#include "platform/ui/Dialogs.h"

StRendiconti_P_NEW::StRendiconti_P_NEW() : ui(std::make_unique<Ui::StRendiconti_P_NEW>()) {
    ui->setupUi(this);
    stato.avanzamento = this;
    on(ui->CmdEsci, &QPushButton::clicked, [this] { unload(); });
}

StRendiconti_P_NEW::~StRendiconti_P_NEW() = default;

void StRendiconti_P_NEW::onLoad() {
    if (!MarcaTipoStampaR1(g_TipoStampa, stato.DicituraStampa, stato.StampaBozza))
        kl::MsgBox(QStringLiteral("TipoStampa non previsto"));
}

void StRendiconti_P_NEW::onActivate() {
    // The print belongs to the opening: a later activation finds it done.
    if (stampaAvviata) return;
    stampaAvviata = true;
    stampaInCorso = true;
    ui->CmdEsci->setEnabled(false);
    struct Fine {
        StRendiconti_P_NEW& finestra;
        ~Fine() {
            finestra.stampaInCorso = false;
            finestra.ui->CmdEsci->setEnabled(true);
        }
    } fine{*this};
    stampa();
}

void StRendiconti_P_NEW::onQueryUnload(bool& cancel, kl::UnloadMode) {
    // The page routines work on the window's state until the print ends.
    if (stampaInCorso) cancel = true;
}

void StRendiconti_P_NEW::impostaStato(const QString& testo) {
    ui->LblStampaDi->setText(testo);
    ui->LblStampaDi->repaint();
}

void StRendiconti_P_NEW::impostaAvanzamento(int percentuale) { ui->PrgBar1->setValue(percentuale); }

void StRendiconti_P_NEW::mostraTipoStampa() {
    ui->LblTipStampa->setText(QStringLiteral("Tipo stampa : ") + stato.DicituraStampa);
    ui->LblTipStampa->repaint();
}

void StRendiconti_P_NEW::MostraCriteriSelezionati() {
    ui->lblAnnoFormativo->setText(g_AnnGestEsteso);
    ui->lblDirettiva->setText(QString::number(g_CodDiret));
    ui->lblNumPratica->setText(g_NumPratica);
    ui->lblNumDetermina->setText(g_NumDetermina);
    ui->lblDataDetermina->setText(g_DataDetermina);
    ui->lblProgrConvenzione->setText(QString::number(g_ProgrConvenzione));
    ui->lblConvenzioneRep->setText(g_ConvenzioneRep);
    ui->LblObiettivo->setText(g_Obiettivo);
}

void StRendiconti_P_NEW::stampa() {
    repaint();
    ui->CmdEsci->setIcon(Immagini::instance().immagine(QStringLiteral("imgExit")));
    MostraCriteriSelezionati();
    kl::DoEvents();

    EseguiStampaR1({.stato = stato,
                    .report = CRStampa5C,
                    .puntatore = puntatore,
                    .mostraTipoStampa = [this] { mostraTipoStampa(); },
                    .moduloVuoto = [this] { StampaModuloVuotoR1(this, ModuloVuotoP()); },
                    .preparaModello =
                        [this] {
                            CaricaDatiIntestazioneR1(stato, OpzioniDatiIntestazioneP());
                            // The run's only write of its own: the plans'
                            // trainee values from their macro-courses.
                            if (EsistonoMacrocorsi()) AggiornaAllieviValoreMacrocorsi();
                        },
                    .modello = [this] { StampaModelloR1(stato); },
                    .concludi = ConcludiStampaSuFile,
                    .riepilogoMnopq = RiepilogoMnopq::TotaliB});
}
