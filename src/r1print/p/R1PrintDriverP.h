#pragma once

struct StatoStampaR1P;

// The print driver of the P-layout R/1: the shared R/1 driver
// (R1PrintDriver.h) on this form's pages and choices. It prints the
// model's sections in their fixed order (front page; section 1 by course
// under a course structure, or by project under a project structure, each
// project's courses before their macro-course and every macro-course
// before the project; the handicap interventions; the overall data;
// section 2; sections 3-4; 5-A with its client-company annex; 5-B; 5-C;
// the operations' check lists), all of them when g_SezioneDaStampare is
// empty, else from the named one to the end of that section
// ("Frontespizio" or any value not known: the front page only;
// "ContoEconomico": nothing). Each section shows its status line, opens
// its rows in the state's recordsets, sets the progress bar and pauses one
// second before the next, without serving the message loop. A single
// section without rows shows its information message; a whole print
// leaves it out (an empty section 1 leaves out the interventions and the
// overall data as well; section 2 without its row still takes its pause).
// With the command line exactly "DEBUG" a whole print asks after the
// overall data whether to stop there; the "DEBUG" run mode asks nothing.
// Ends with the status "Stampa MOD. R/1 eseguita." and the bar at 0. A
// directive structure other than "S" and "N" ends the program with its
// message, except in section 5-C, which lists the final report's activity
// types whatever the structure. Errors of the database, the printer and
// the page routines reach the caller.
// Expects the heading data loaded and DicituraStampa and StampaBozza set.
void StampaModelloR1(StatoStampaR1P& stato);
