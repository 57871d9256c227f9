#pragma once

#include <QString>
#include <QtGlobal>

// Questions on an activity's path code (CodPercorso 3: a voucher course,
// with no quote shares of its own) and on the completeness of a dossier's
// client-company consuntivo. Nothing is written.

// The receipts database's Corsi.CodPercorso of the activity is 3, read on
// g_cnVX7310 as the caller left it open. A Null code shows "Per l'attività
// selezionata non è stato possibile reperire il codice percorso..." (title
// "Dati pratica non completi.") and gives False. No row: 3021 for the caller;
// other errors too.
bool CorsoPercorso3VX7310(qint32 IdAttivita);

// The same on the main database's Corsi, with the same message.
bool CorsoPercorso3(qint32 IdAttivita);

// The activity has no quote shares of its own: its receipts-database path
// code is 3, or it is direct training (AttivitaFormazioneDiretta), or a
// course merged into another on directive 13 (CorsoAccorpatoDir13) or on an
// L2 directive with project operations (CorsoAccorpatoL2). All four are
// asked, in this order, so the path-code message shows whenever the code is
// missing. Errors reach the caller.
bool CorsoSenzaQuoteParteProprie(qint32 IdAttivita);

// True when the dossier does not manage client companies
// (PraticaGestisceCommittenti on the directive of its first course), or
// when none of its reported courses ("C", Rendicontato "S", CodPercorso not
// 3) with an approved item accounted per client company under its own
// directive (Cdc_Ms_Azienda) lacks its ConsuntiviAzienda rows. A failure
// (a dossier without courses among them) gives False; in the "DEBUG" run
// mode the failing step can first be run again ("Resume").
bool ConsuntivoCommittentiCompleto(const QString& NumPratica);
