#pragma once

#include <QString>

// Reads the recognised amounts that the auditor put in column V of the
// dossier's quote-share workbook ("Export<dossier>.xls" of the program
// folder, NomeFileQuoteParte) into RiconosciutoQuotaParte of the matching
// direct-cost quote shares (GiustifCorsi) of the receipts database; CIF
// shares ("000000") are left to the section where they are entered.
//
// In order: refused when the dossier's final report is transmitted
// (g_RendicontoTrasmesso, "Pratica Bloccata", before any copy); the user's
// confirmation; a copy of the receipts database beside it
// ("<dossier>-XLS-su-VX-<dd-mm-yyyy>-<hh.mm.ss>.MDB"), the way back by hand;
// the workbook's presence; g_dbVX7310 opened exclusively; the work tables
// (RecognisedAmountRows.h) and the workbook's rows, stopping with the list
// of the faulty cells and nothing imported when a cell cannot be taken; the
// questions on a count that differs from the dossier's paid shares and on
// CIF rows; then, in one transaction of the receipts database, the rows
// whose recognised amount exceeds the share listed to the user and left
// out, the matching with the rows left without a share listed, and the
// update. A failure leaves every share as it was.
//
// Returns "Operazione annullata" when the user declines the confirmation,
// "Errore: Importazione non effettuata." after an error (shown with
// "Si è verificato il seguente errore "; in the "DEBUG" run mode "Resume"
// and the step again), the empty text otherwise. g_dbVX7310 is closed and
// emptied on every way out.
QString ImportaRiconosciutoDaXLS();
