#pragma once

struct StatoStampaIIP;

// The print run of the form (StampaModelloR1): the R/1 driver with the second
// revision's choices (ModelloR1SecondaRevisione) on this form's pages, for the
// state's AttivitaScelta. Its own rules: a single section 1 without activity pages
// says "Nessuna attività rendicontata in Sez.1 - Dati di Consuntivo" (title
// "Stampa Sez.1"), and the whole form without them goes straight to section
// 2, with neither the intervention pages nor the overall data. Errors of the
// database, the printer and the pages reach the caller; a structure other
// than "S" and "N" ends the program.
void StampaModelloR1(StatoStampaIIP& stato);
