#pragma once

#include <QString>

// The collective receipt of a CIF year in the receipts database (g_dbVX7310,
// open): the ElencoGiustif row numbered "000000" of that AnnualitaCIF,
// described "Insieme dei C.I.F. " and the year, whose amounts follow the CIF
// shares of the year (GiustifSede) and what has been charged through its
// own quote shares (GiustifCorsi "000000"), over the whole database.

// Creates the receipt when missing (the operator g_GrupOpe/g_Operatore, no
// type) and rewrites its payment date (the latest of the receipts with a
// share of the year, or Null) and its amounts: total T = shares of receipts
// that are not credit notes less those of credit notes (type 4; a receipt
// without type counts in neither), not charged R = T less the "000000"
// quote shares of the year, both rounded to cents half to even, lire = euro
// x 1936.27 rounded to two decimals, the other amounts 0. The row is saved
// once, at the end. When the command line is exactly "DEBUG" an error offers
// "Resume" and the whole alignment runs again; an error that stays reaches
// the caller (the receipt as it was before).
void VerificaAggiornaGiust000000(const QString& AnnualitaCIF);

// The same for a year whose receipt the caller has just found missing, with
// nothing written to ElencoGiustif since: the receipt is added without
// being looked for again. False when the added row cannot carry the
// download's mark ("X"/99), its GrupOpe_UT and Operatore_UT being Null;
// true when it may (the caller then asks the table).
bool AggiungiGiust000000(const QString& AnnualitaCIF);
