#pragma once

#include <QString>
#include <QtGlobal>

// The CIF rules at riconosciuto, per activity (T the recognised total in the
// mode, LeggiTotaleRiconosciutoDaRevisorePerAttivita; C the recognised
// indirect costs, SommaRiconosciutoVociEQ on g_cnVX7310 opened by the
// caller). Both pass at once when the working directive is not
// self-certified (g_Autocertificato "N") or the dossier's R/1 was
// transmitted, and when T is 0.

// Flat-rate CIF: C must be T / 6 (20 % of the direct costs) within a cent.
// An activity with a flat-rate CIF share but no quote shares of its own
// (CorsoSenzaQuoteParteProprie) first loses its CIF shares, after the notice
// "Presenza quota parte CIF non ammessa." (the deletion is one statement),
// and then passes. A mismatch shows "Controllo Percentuali CIF a Forfait"
// and gives False. A database error gives False after the box
// "VerificaCIFForfait - attività <id> - <number> - <description>"; with the
// command line "DEBUG" the box "RESUME" first offers to run the check again.
bool VerificaCIFForfait(qint32 IdAttivita, const QString& modo);

// Real-cost CIF: C must not exceed M = Round(T * 0.2, 2). An excess shows
// "Gestione CIF NON a forfait" and gives False; then, with at most one CIF
// share (AttivitaSenzaQuoteCIFMultiple), the user may have it set to M
// ("Scelta Aggiornamento Automatico"; the result stays False, the caller
// checks again), otherwise a note says that there are several. Errors as
// VerificaCIFForfait.
bool VerificaCIFNonForfait(qint32 IdAttivita, const QString& modo);

// The directive admits the flat rate (DirettivaFlagForfaitCIF), the dossier
// chose it (LeggiSceltaForfaitCIFDirettiva) and the activity is not direct
// training (AttivitaFormazioneDiretta); both of the last two are asked.
// On g_cnVX7310 opened by the caller; errors reach the caller.
bool CIFForfaitApplicabile(qint32 IdAttivita);

// The CIF rules on the working dossier's reported activities of the
// reported types, before the R/1 print, in three passes that each stop at
// their first failure (the next pass still runs):
//  1. a flat-rate CIF share where CIFForfaitApplicabile is False ("... è
//     presente una quota parte CIF non ammissibile in quanto si tratta di
//     formazione diretta");
//  2. when the dossier has real-cost CIF shares, VerificaCIFNonForfait;
//  3. when it has flat-rate CIF shares, VerificaCIFForfait (on an L2
//     directive with project operations over every project "P" instead).
// True when every pass passed. Errors reach the caller.
bool VerificaCIFPratica(const QString& NumPratica);
