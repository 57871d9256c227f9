#pragma once

#include "r1print/control/PrintWait.h"
#include "r1print/current/Sez5CReports.h"
#include "r1print/kit/R1PageState.h"
#include "r1print/kit/R1Progress.h"

#include "platform/report/ReportControl.h"
#include "platform/ui/widgets/Window.h"

#include <functional>
#include <memory>

// What the M-layout R/1 print windows ("Stampa Mod. R/1 Trasmissione
// Rendiconto") share: shown modally by the R/1 print control after it has
// set g_TipoStampa, g_SezioneDaStampare and g_StampaModuloVuoto (and, for
// "Definitiva" and the section "ContoEconomico", opened g_dbVX7310), they
// have no print command: the first activation prints, by the print kind,
// the blank module, the R/1 pages of the form's driver, the section 5-C
// reports and the offer of a "COPIA"; then the window stays open on its
// last status line until CmdEsci. While the print runs the exit button is
// disabled and the window refuses to close. An error of the print
// (database, printer, report) is shown by the window's guard, the open
// print job is thrown away and the print stops there; after the printer's
// error (482: a PDF file that cannot be written, no printer) the status
// line is emptied and the bar put back to 0. A kind the window
// does not know is told at loading ("TipoStampa non previsto") and at
// activation ("TipoStampa = " and the kind), and nothing is printed.
//
// A form's window lays out the controls by the names the flow uses
// (lblAnnoFormativo ... LblObiettivo, LblTipStampa, LblStampaDi, PrgBar1,
// CmdEsci), hands its print state to adottaStato and gives its own header
// data, driver and blank module.
// The working context in the labels of an R/1 print window's criteria
// (lblAnnoFormativo, lblDirettiva, lblNumPratica, lblNumDetermina,
// lblDataDetermina, lblProgrConvenzione, lblConvenzioneRep, LblObiettivo),
// the directive and the convention number as plain numbers.
void MostraCriteriSelezionatiR1(const kl::Window& finestra);

// The status line (LblStampaDi, repainted at once) and the progress bar
// (PrgBar1) of an R/1 print window, as its print shows them.
class AvanzamentoFinestraR1 : public R1Progress {
public:
    explicit AvanzamentoFinestraR1(const kl::Window& finestra) : finestra_(finestra) {}
    void impostaStato(const QString& testo) override;
    void impostaAvanzamento(int percentuale) override;

    // Runs the window's print run `corsa`. A file or a printer that failed
    // (the printer error, which reaches the caller) stopped the print: the
    // status line is emptied and the bar set to 0, so that neither tells a
    // section in progress nor a print done.
    void durante(const std::function<void()>& corsa);

private:
    const kl::Window& finestra_;
};

class FinestraStampaR1 : public kl::Window {
public:
    // The print state the page routines share (mark, page number, rows).
    const R1PageState& statoStampa() const { return *stato_; }

protected:
    explicit FinestraStampaR1(QWidget* parent = nullptr);
    ~FinestraStampaR1() override;

    // After the controls are set up: the state the form prints with, its
    // progress shown on the window, the exit button connected.
    void adottaStato(std::unique_ptr<R1PageState> stato);
    R1PageState& stato() { return *stato_; }

    virtual void caricaDatiIntestazione() = 0;
    virtual void stampaModello() = 0;
    virtual void stampaModuloVuoto() = 0;
    // What the form does differently in the 5-C set: by default the income
    // statement for the chart "mnopq" and a seat report for the flat-rate
    // CIF year.
    virtual OpzioniReportSez5C opzioniReportSez5C() const { return {.cifForfait = AnnualitaCifForfait::Stampata}; }

    void onLoad() override;
    void onActivate() override;
    void onQueryUnload(bool& cancel, kl::UnloadMode mode) override;

private:
    void stampa();
    void mostraTipoStampa();

    std::unique_ptr<R1PageState> stato_;
    AvanzamentoFinestraR1 avanzamento_{*this};
    kl::ReportControl CRStampa5C;
    SoloPuntatore puntatore;
    bool stampaAvviata = false;
    bool stampaInCorso = false;
};
