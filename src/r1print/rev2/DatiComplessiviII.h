#pragma once

struct StatoRendicontiII;

// The landscape page "DATI COMPLESSIVI DELLA CONVENZIONE / ATTO DI ADESIONE"
// of the whole dossier, on the section-1 grid with the " II Revisione"
// column: the hours, trainee and expected-value totals the driver opened
// (ApriTotaliDatiComplessivi), then the spending table summed over the
// reported activities (ProgrAccorp 0 under structure "N", above 0 under
// "S"; their approved totals read from their budgets), one row per
// declared macro-item with its approved row (its
// description) and its recognised row found by the macro-item's group
// (none: a blank, or the dots); an amount counts in its total only when the
// first Centri_di_Costo row of its group says so (none: it does not).
// For a dossier that manages client companies the other co-financing and
// the recognised contributions follow; then the signatures (the auditor's
// too when self-certified) and FinePagina. A row whose line would reach
// the foot (19.5 cm) goes to a new sheet under the page's title and the column headings; the blocks
// below the table go whole to a new sheet rather than into the foot. A
// draft of the blank module prints the table's frame without rows. A
// structure other than "S" and "N" shows the structure message and ends
// the program. Errors reach the caller.
void StampaDatiComplessivi(StatoRendicontiII& stato);
