#pragma once

#include "r1print/kit/R1PagePrimitives.h"

#include "platform/db/Recordset.h"

#include <QString>

#include <functional>
#include <memory>

struct R1PageState;

// What a form's driver prints with: its page routines, how it opens the
// overall-data totals, and the choices where the forms differ. The
// defaults (ModelloR1Corrente) are the current M layout's.
struct ModelloR1 {
    using Pagina = std::function<void(R1PageState&)>;
    Pagina frontespizio, sez1Attivita, sez1Intervento, datiComplessivi, sez2, sez34, sez5A, riepilogoCommittenti, sez5B,
        sez5C;
    // Opens rsStampa and the other totals of the overall-data page and sets
    // TotValoreAtteso; the driver closes them after the page. A structure
    // other than "S" and "N" ends the program.
    Pagina totaliDatiComplessivi;
    // Closes what the totals opened beyond the state's own recordsets.
    Pagina chiudiTotaliDatiComplessivi = [](R1PageState&) {};
    // The notices of the command line exactly "DEBUG" (the receipts
    // connection before section 1, section 1 only at section 2).
    bool avvisiRigaComandoDebug = true;
    // Under an L2 directive with operations "P" section 1 prints the "P"
    // activities whatever the structure.
    bool progettiL2OperazioniP = true;
    // How the one-second pauses between sections spend their time.
    AttesaR1 attesa = AttesaR1::CedendoIlCiclo;
    // In the "DEBUG" run mode the run opens with this notice (OK only) and
    // goes on; empty: it asks whether to print only section 5-C and stops
    // on Yes.
    QString avvisoAperturaDebug;
    // Whether the "DEBUG" run mode opens the run so; false: that run mode
    // changes nothing here.
    bool aperturaModoDebug = true;
    // With the command line exactly "DEBUG" a whole print asks this (Yes,
    // No) after the overall data and its pause, and returns at once on Yes;
    // empty: nothing is asked.
    QString domandaDebugDopoDatiComplessivi;
    // The message of section 1 printed alone without an activity.
    QString messaggioSez1Vuota = QStringLiteral("Nessuna attività rendicontata in Sez.1 - Dati Di Consuntivo");
    // A whole print whose section 1 has no activity goes straight on to
    // section 2, leaving out the interventions and the overall data.
    bool sez1VuotaSaltaASez2 = false;
    // A whole print of a dossier without a section-2 row still ends the
    // section (the bar at 100 and the pause) instead of going straight on.
    bool sez2SenzaRigaChiudeLaSezione = false;
    // Under structure "S" section 1 is this walk of the projects: it opens,
    // positions and closes its lists itself and tells whether the dossier
    // had a project to print. None: the "P" activities through
    // sez1Attivita.
    std::function<bool(R1PageState&)> sez1Progetti;
    // Section 5-C lists the final report's activity types
    // (g_TipoAttRendiconto) instead of leaving out the projects of a
    // project structure.
    bool sez5CTipiDelRendiconto = false;
    // Section 5-C ends the program on a directive structure other than "S"
    // and "N".
    bool sez5CControllaStruttura = true;
    // Opens the section-1 rows of the activity type ("P" or "C"); no
    // recordset: nothing to print. None: every reported activity of the
    // type.
    std::function<std::unique_ptr<kl::Recordset>(const QString& tipo)> righeSez1;
    // Open the rows of sections 5-A and 5-B; none: the whole dossier's.
    std::function<std::unique_ptr<kl::Recordset>()> righeSez5A, righeSez5B;
    // The front page sets its bar at 0 before its status line instead of
    // after it.
    bool frontespizioBarraPrimaDelloStato = false;
    // The operations' check lists follow section 5-C.
    bool checkListDopoSez5C = true;
    // The section "ContoEconomico" prints nothing (the window prints its
    // summary); false: it is a key like any other not known, the front page
    // only.
    bool contoEconomicoSenzaStampa = true;
};

// The current M layout's pages and choices.
ModelloR1 ModelloR1Corrente();

// The print driver of the current M-layout R/1: prints the model's sections
// in their fixed order (front page, section 1 activities and handicap
// interventions, overall data, section 2, sections 3-4, 5-A with its
// client-company summary, 5-B, 5-C, the operations' check lists where the
// model has them), all of them when g_SezioneDaStampare is empty, else from
// the named one to its end ("Frontespizio" or any value not known: the front
// page only; "ContoEconomico": nothing where the model says so, the window
// prints its summary). Each section
// shows its status line, opens its rows in rsStampa, hands them to its
// page routine, sets the progress bar and pauses one second before the
// next. A single section without rows shows its information message. Ends
// with the status "Stampa MOD. R/1 eseguita." and the bar at 0, once a
// PDF file it prints into is written with every page (a file that cannot
// be written raises 482 and leaves the status of the last section), except
// where it returns at once: the "DEBUG" run mode's "only 5-C" answer,
// "ContoEconomico", and the command line exactly "DEBUG" at section 2
// ("Stampo solo la sezione 1."). A whole print of a dossier without a
// section-2 row prints no section 2 and goes on. A directive structure
// other than "S" and "N" ends the program with its message. Errors of the
// database, the printer and the page routines reach the caller.
// Expects the header data loaded and DicituraStampa and StampaBozza set.
void StampaModelloR1(R1PageState& stato);
// The same driver on a form's own pages and choices.
void StampaModelloR1(R1PageState& stato, const ModelloR1& modello);
