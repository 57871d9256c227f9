#pragma once

struct R1PageState;

// The print driver of the current M-layout R/1: prints the model's sections
// in their fixed order (front page, section 1 activities and handicap
// interventions, overall data, section 2, sections 3-4, 5-A with its
// client-company summary, 5-B, 5-C, the operations' check lists), all of
// them when g_SezioneDaStampare is empty, else from the named one to its
// end ("Frontespizio" or any value not known: the front page only;
// "ContoEconomico": nothing, the window prints its summary). Each section
// shows its status line, opens its rows in rsStampa, hands them to its
// page routine, sets the progress bar and pauses one second before the
// next. A single section without rows shows its information message. Ends
// with the status "Stampa MOD. R/1 eseguita." and the bar at 0, except
// where it returns at once: the "DEBUG" run mode's "only 5-C" answer,
// "ContoEconomico", and the command line exactly "DEBUG" at section 2
// ("Stampo solo la sezione 1."). A whole print of a dossier without a
// section-2 row prints no section 2 and goes on. A directive structure
// other than "S" and "N" ends the program with its message. Errors of the
// database, the printer and the page routines reach the caller.
// Expects the header data loaded and DicituraStampa and StampaBozza set.
void StampaModelloR1(R1PageState& stato);
