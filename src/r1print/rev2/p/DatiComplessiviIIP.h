#pragma once

struct StatoStampaIIP;

// The landscape page "DATI COMPLESSIVI DELLA CONVENZIONE / ATTO DI ADESIONE"
// of this form: the P form's overall-data page (OverallDataPageP.h) on this
// form's sheet, over the totals the print run opened
// (ApriTotaliDatiComplessivi) and the whole dossier whichever activity the
// run prints. Its column titles with the " II Revisione" group record the
// anchors (PosColonna) every figure ends on; the hours, trainees and
// expected value ("V.A.", its figures on the label's line) of the reported
// activities; one cost row per declared macro-item of the reported courses
// (ProgrAccorp 0 under structure "N", above 0 under "S"), its approved row
// (the reported activities' totals read from their budgets,
// MacrovociApprovateR1) and its recognised row found by the macro-item's group
// (no approved row: an empty description and " "; no recognised row: 14
// dots), each row with its 12-dot field of the fourth group; an amount
// counts in its total only when the first Centri_di_Costo row of its group
// says so (none: it does not). For a dossier that manages client companies
// the other co-financing of all its activities, the recognised
// contributions and, when a reported activity has a characteristic
// certified "N" with a deduction of the dossier's province and year, the
// reduced ones (a course without its principal course reduced as its own
// principal 0); the signatures (the auditor's too when self-certified);
// ChiudiPaginaSez1. A cost row starting at kDecimiFondoIIP or lower goes to
// a new sheet under the page's title and the column titles without
// durations, the rows in regular type; the totals, the contributions and
// each signature block go whole to a new sheet rather than reach the foot.
// A draft of the blank module prints the cost table's frame without rows.
// Leaves MargineX 0, MargineY -396.9, the printer landscape and the
// progress at 50. A structure other than "S" and "N" shows the structure
// message and ends the program; other errors reach the caller.
//
// The page's two checks of the dossier are the current form's:
//   PraticaSenzaCorsiCertificati   NessunaAttivitaCertificata
//   PraticaSenzaCorsiRendicontati  NessunaAttivitaRendicontata
//                                  (ReportedActivityChecks.h)
void StampaDatiComplessivi(StatoStampaIIP& stato);
