#pragma once

#include <QString>

// The work tables of the prints on associated items and of the declaration
// file, in the receipts database through g_dbVX7310 (opened by the caller).
// Table names are compared exactly, letter case included.

// Creates `target` as a copy of `source` (SELECT INTO), only when `source`
// exists and `target` does not. Errors reach the caller.
void CopiaTabellaSeAssente(const QString& source, const QString& target);

// Replaces every row of the existing table `target` with the rows of
// `source` (by position), in one transaction: a failure leaves `target` as
// it was. Errors reach the caller.
void CopiaTabella(const QString& target, const QString& source);

// Prepares a print on associated items for g_NumPratica: keeps the copies
// SottoVociSpesaBackUp and SottoVociSpesaOriginale of SottoVociSpesa (taken
// the first time only), empties SubTotaliQP, builds SottoVociSpesaAssoc (the
// sub-items with an associated item, under that item) and GiustifCorsiAssoc
// (the dossier's quote shares, each under its sub-item's associated item),
// then replaces the rows of SottoVociSpesa with SottoVociSpesaAssoc until
// the print flow puts SottoVociSpesaOriginale back. A step before the
// replacement that fails is skipped silently and the next one runs. The
// replacement is made only when the saved copy exists, so the receipts
// program's sub-items can always be put back; when there is no saved copy
// (the error of its copy, else 3078) or the replacement fails (one
// transaction: SottoVociSpesa stays as it was), the error reaches the
// caller, whose print must not run on sub-items that are not associated.
void PreparaSottoVociAssociate();

// Creates the empty table TempGiustifTX with the columns (names and types)
// of ElencoGiustif; the caller dropped it first. A failure shows
// "description - number" (no title).
void CreaTempGiustifTXVuota();
