#pragma once

#include "r1print/control/PrintWait.h"
#include "r1print/current/windows/R1PrintWindow.h"

#include "platform/report/ReportControl.h"
#include "platform/ui/widgets/Window.h"

#include <QtGlobal>

#include <optional>

struct R1PageState;

// What the second-revision R/1 print windows ("Stampa Mod. R/1 II
// Revisione", M and P layouts) share: the whole dossier or one reported
// activity (CmbCorso), the criteria of the working context, the print kind,
// and the print state every page of the form shares. Each activation shows
// the criteria again and reloads the form's print data. The print command
// (cmdStampa) reloads them, prints the form through its run for the chosen
// activity and then the quote-share statements; while it runs cmdStampa and
// CmdEsci are disabled and the window cannot be closed. An error of the run
// is shown as "StampaModelloR1 - number - description" (critical), the open
// page is discarded and the run stops there, without statements.
// cmdAnteprima shows only in the "DEBUG" and "FUNZIONARIO" run modes and
// does nothing. cmdImpostaPrinter is the printer set-up of the other print
// windows (ImpostaStampante); the print is one print run (EseguiStampa): a
// run that would print into a PDF file that exists asks first, a refusal
// prints nothing, and the file is written when the run ends.
//
// A form's window lays out the controls by those names (and the criteria's
// lblAnnoFormativo ... LblObiettivo, LblTipStampa, LblStampaDi, PrgBar1),
// hands its print state to adottaStato and gives its own print data, run and
// statements.
class FinestraModelloR1II : public kl::Window {
public:
    // The activity chosen in CmbCorso, by the key its entry carries; none
    // for "Tutte le attività".
    std::optional<qint32> attivitaScelta() const;

protected:
    explicit FinestraModelloR1II(QWidget* parent = nullptr);
    ~FinestraModelloR1II() override;

    // After the controls are set up: the state the form prints with (the
    // window's own, living as long as it), its progress shown on the window,
    // the print and exit buttons connected.
    void adottaStato(R1PageState& stato);

    virtual void caricaDatiStampa() = 0;
    // The form's run for the chosen activity (none: the whole dossier).
    virtual void stampaModello(std::optional<qint32> attivita) = 0;
    virtual void stampaQuoteParte(kl::ReportControl& report, AttesaStampa& attesa) = 0;

    void onLoad() override;
    void onActivate() override;
    void onQueryUnload(bool& cancel, kl::UnloadMode mode) override;

private:
    void preparaStampa();
    void stampa();
    void mostraTipoStampa();
    void CaricaComboAttivita();
    void cmdStampa_Click();

    R1PageState* stato_ = nullptr;
    AvanzamentoFinestraR1 avanzamento_{*this};
    kl::ReportControl CRStampa5C;
    SoloPuntatore puntatore;
    bool stampaInCorso = false;
};
