#pragma once

struct StatoRendicontiII;

// The section driver of the form: prints, with NumeroPagina from 1, the
// whole form (g_SezioneDaStampare empty) or the one section its key names
// ("Frontespizio", "Sez1", "Sez2", "Sez34", "Sez5a", "Sez5b", "NonRend",
// exact case; any other key the front page only): the front page, the
// section-1 pages of the reported activities (the chosen one alone when
// AttivitaScelta is set: under structure "S" the projects of its principal
// course) and interventions, the overall-data page, sections 2, 3-4, 5-A
// with the client-company annex, 5-B (the chosen activity alone) and 5-C.
// Each section shows its status text, sets the bar and pauses one second
// before the next (Attendi, kAttesaII); a single section without rows
// shows its information message, the whole form skips it. Ends with "Stampa
// MOD. R/1 eseguita." and the bar at 0. A structure other than "S" and "N"
// shows the structure message and ends the program. Errors of the
// database, the printer and the pages reach the caller. Expects the header
// data loaded.
void StampaModelloR1(StatoRendicontiII& stato);
