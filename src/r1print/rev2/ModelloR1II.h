#pragma once

#include "r1print/current/R1PrintDriver.h"

#include <QtGlobal>

#include <optional>

struct StatoRendicontiII;

// The choices the second-revision forms share on the R/1 driver, their pages
// and section-1 message aside: no "DEBUG" notices or questions, the pauses
// blocking the window (kAttesaII), the front page's bar at 0 before its
// status, "ContoEconomico" a key not known (the front page only), no check
// lists after section 5-C, and the rows of the activity chosen in the window
// (none: the whole dossier's): its own section-1 rows (IdAttivita) under
// structure "N"; under "S" the projects of its principal course, none when
// it has no principal or the lookup failed; its own trainees (5-A) and
// teachers (5-B).
ModelloR1 ModelloR1SecondaRevisione(std::optional<qint32> attivitaScelta);

// The M-layout form's run: the driver on its pages, for its AttivitaScelta,
// with NumPagina from 1: the whole form (g_SezioneDaStampare empty) or the
// one section its key names ("Frontespizio", "Sez1", "Sez2", "Sez34",
// "Sez5a", "Sez5b", "NonRend", exact case; any other key the front page
// only). A single section without rows shows its information message, the
// whole form skips it (a dossier without its QryOperRend row prints no
// section 2); a single section 1 without pages says "Nessuna attività
// rendicontata in Sez.1 - Dati Di Consuntivo", the whole form then goes on
// with the interventions. Ends with "Stampa MOD. R/1 eseguita." and the bar
// at 0. A structure other than "S" and "N" shows the structure message and
// ends the program. Errors of the database, the printer and the pages reach
// the caller. Expects the header data loaded.
void StampaModelloR1(StatoRendicontiII& stato);
