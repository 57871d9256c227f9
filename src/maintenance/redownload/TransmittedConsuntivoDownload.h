#pragma once

class FinestraRendiconti;
struct CopieScarico;

// The consuntivo of g_NumPratica downloaded back from the central archives
// into both databases, for an operator whose workstation was dismissed.
// The final-report window lends its transfer state, wait panel, progress
// bar (PrgBar, advanced to 19 of 20) and loading state (`finestra`) and
// keeps the copies of the run (`copie`).
//
// Refuses, changing nothing, when the check request fails or leaves no
// control file (the file of an earlier run is removed first), the control
// file says the data are missing or incomplete, the user does not confirm,
// or someone else uses the receipts database. Then holds the receipts
// database exclusively (CopieScarico::tenuta) from the access check until
// the run ends or both files are back, copies both database files,
// downloads the fourteen record files and reloads the receipts database
// (quote shares of the dossier removed, receipts, quote and CIF shares,
// availability, mark, flat-rate CIF receipts, shares locked as printed) in
// one transaction and the local one
// (header, courses, consuntivo, trainees, enrolments, presence hours,
// companies of enrolments, teachers, client companies, consuntivo by
// activity and company, activities with consuntivo reported) in another,
// checks that the paid shares cover the consuntivo, files the record files
// in "scaricoR140" as ".car", refreshes the dossier's states and tells the
// user. Any failure after the copies puts both database files back from
// them (the record files go there as ".bad" when a step failed); a check
// that meets a case the program does not handle restores them and then ends
// the program.
void ScaricaConsuntivoTrasmesso(FinestraRendiconti& finestra, CopieScarico& copie);
