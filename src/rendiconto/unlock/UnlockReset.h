#pragma once

#include <QString>

class QDate;

// The local reset of an unlock the region has authorised, on KL5500.mdb
// (g_dbKL5500) and on the receipts database through the handle the
// acquisition holds exclusively (g_dbVX7310). Rows of the dossier are
// those of g_NumPratica; in the receipts database the GiustifCorsi rows of
// its own Corsi of that dossier.
//
// - "RE", the final report: Corsi.RendicontoTrasmesso False, the print
//   date emptied, the consuntivo left printed and transmitted ('S' in
//   Rendiconti and in GiustifCorsi.ConsuntivoStampato), the quote shares no
//   longer transmitted with the final report (TXconR1 False).
// - "RC", both: the "RE" reset, then the consuntivo's: the auditor request
//   emptied, the consuntivo neither printed nor transmitted ('N'), the
//   quote shares' ConsuntivoStampato and RevisoreRichiesto 'N' and the
//   flat-rate CIF quote shares ("000000", "0000") deleted.
// - "CO", the consuntivo: the consuntivo's reset; under a directive that is
//   not self-certified (g_Autocertificato "N") the final report is reopened
//   first as well (transmitted False, print date emptied, TXconR1 False and
//   ConsuntivoStampato 'N'), so that the stored data end as after "RC".
//
// Each database changes in one transaction, every statement failing on
// error; the local one also removes the mark of a reset still owed to the
// request of that date (SbloccoDaApplicare); the receipts database is committed first, so that a failure of
// the local commit leaves a reset that repeating completes (the receipts
// statements give the same result run twice). After both commits the
// in-memory flags follow (RE: g_RendicontoTrasmesso False,
// g_ConsuntivoStampato and g_ConsuntivoTrasmesso True; RC: all four False;
// CO: g_RevisoreRichiesto, g_ConsuntivoStampato, g_ConsuntivoTrasmesso
// False, g_RendicontoTrasmesso kept) and the message "Sblocco <type>"
// ("Sblocco del Rendiconto effettuato", "Sblocco del Rendiconto e del
// Consuntivo effettuati", "Sblocco del Consuntivo effettuato"; information
// icon).
enum class EsitoSblocco {
    Applicato,
    TipoSconosciuto,  // a type other than the three: nothing done, nothing shown
    NonApplicato,     // a statement or a commit failed: the user was told
};

// On failure the user is told that the unlock is authorised centrally but
// not applied locally and that acquiring it again completes it (title
// "Sblocco pratica: Anomalia nell'aggiornamento dei dati locali.",
// critical icon); the flags keep their values and the error goes to the
// log.
EsitoSblocco ApplicaSblocco(const QString& tipo, const QDate& richiesta);
