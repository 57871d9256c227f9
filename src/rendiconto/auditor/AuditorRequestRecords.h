#pragma once

#include <QDate>

// The records of the auditor request and of the consuntivo's definitive
// print, in KL5500.mdb and in the sibling receipts database.

// Rendiconti.DataRichiestaRevisore of the working dossier becomes the date
// (one statement). Errors reach the caller.
void RegistraDataRichiestaRevisore(const QDate& dataRichiesta);

// Records the definitive print: Rendiconti.ConsuntivoStampato "S" for the
// working dossier, then, on the sibling database opened exclusively,
// ConsuntivoStampato and RevisoreRichiesto "S" on every GiustifCorsi row of
// the dossier's sibling courses; g_ConsuntivoStampato becomes True. Each
// database changes in one transaction, the sibling's committed first: a
// failure (the sibling in use by another user included) leaves both as they
// were, shows "Si è verificato un errore in fase di registrazione
// dell'avvenuta stampa su VX7310." (critical, "Errore aggiornamento
// VX7310") and makes g_ConsuntivoStampato False, so that the next
// definitive print records again.
void RegistraConsuntivoStampato();
