#pragma once

#include <QString>

// The receipts database's work table SommaVociCorsi, which the quote-share
// prints of the final report read: per activity of the working dossier
// (g_NumPratica) and expense item, the net consuntivo (SommaVoceCorso) and
// recognised (SommaRiconosciuto) amounts of the paid quote shares, with the
// activity's totals (TotGenerale, TotGenRiconosciuto) and its number of
// stamped receipts (TotDocVid) on every row. All on g_dbVX7310, which the
// print flow opened exclusively. Each rebuild empties the table of every
// dossier's rows and fills it again in one transaction: a failure leaves the
// table (and the partner fields) as they were.

// The rebuild on the directive's items from QryRiepilogo: item rows of the
// paid normal shares, credit notes (paid or not) subtracted, the activity's
// totals with its CIF shares added, and a row per paid CIF share's item
// carrying the recognised CIF sum and the activity's totals. Null
// PartnerCodFiscale and PartnerDenom of every receipt become empty texts.
// The mode ("Quietanzati") changes nothing. True when rebuilt; a failure
// shows "number - description" and gives False (in the run mode "DEBUG" the
// box "resume" first offers to run the rebuild again).
bool CalcolaSommeVociCorsi(const QString& modo);

// The rebuild on the associated items, from QryRiepilogoAssoc and
// GiustifCorsiAssoc as PreparaSottoVociAssociate left them: the recognised
// CIF sum goes on item "l" and the totals onto items "e", "q" and "l";
// recognised credit notes are not subtracted. With the command line "DEBUG"
// the table is also copied at each step into SommaVociCorsi1,
// SommaVociCorsi2 ... (at most 255). A failure shows "number -
// description" and gives False; with the command line exactly "DEBUG" the
// rebuild runs again after that message, with no box of its own (a bounded
// number of times).
bool CalcolaSommeVociCorsiAssoc();

// Before the CIF print: every row of an activity of the dossier that has
// CIF shares (any payment or kind of receipt) gets the activity's CIF sums
// as its SommaVoceCorso and SommaRiconosciuto. One transaction; errors reach
// the caller.
void AggiornaSommeVociCorsiForfait(const QString& modo);
