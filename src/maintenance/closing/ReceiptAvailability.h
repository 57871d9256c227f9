#pragma once

#include <QString>

// The finishing steps of the receipts database (g_dbVX7310, open) after a
// closing declaration's receipts and shares were reloaded.

// CostoIndirettoFunzionamento "S" on every receipt of the whole database
// that has a CIF share (GiustifSede). True when the statement ran; an error
// gives False silently.
bool AggiornaCostoIndirettoFunzionamento();

// For every receipt marked "X"/99 that is not a credit note (type 4; an
// empty type is not taken either): the amount still available = its total
// less its quote shares (GiustifCorsi) less the credit notes referring to
// it (tax code, date and number), not bounded; in lire x 1936.27 rounded
// to a whole lira, a half to even. One transaction: an error undoes every
// row, shows "number - description" (no title; when the command line is
// "DEBUG" "Resume" offers the whole recalculation again) and gives False.
bool RicalcolaDisponibilitaX99();

// Every mark "X"/99 becomes "Z"/0 (the dossier is not used to restrict it).
// One statement; an error shows "Errore in RimuoviRiferimentoX99" (no
// title) and gives False, nothing changed.
bool RimuoviRiferimentoX99(const QString& NumPratica);

// VerificaAggiornaGiust000000 for the year of every collective CIF receipt,
// in ascending order of year. Errors reach the caller.
void AllineaGiustificativiCIF();
