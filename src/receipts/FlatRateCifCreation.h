#pragma once

#include <QString>
#include <QtGlobal>

// The flat-rate CIF share of an activity (GiustifCorsi: receipt "000000",
// CIF year "0000", sub-item 31, no documents, not delegated), written on
// g_cnVX7310 as the caller left it open. Nothing is written for direct
// training (AttivitaFormazioneDiretta) nor for an activity without quote
// shares of its own (CorsoSenzaQuoteParteProprie). The share is born with
// the dossier's flags: ConsuntivoStampato "S" when its consuntivo was
// printed (LeggiConsuntivoStampato), RevisoreRichiesto "S" when its auditor
// was requested (LeggiDataRichiestaRevisore), "N" otherwise. Neither looks
// for an existing flat-rate share. Amounts are texts with a point as decimal
// separator ("1234.56"); one that is not a plain number is AppError 13 and
// nothing is written. Database errors reach the caller.

// With the item of the chart of accounts (g_VociSpesaValide: "e" for
// "abcde", "q" for "mnopq"; under any other chart nothing is written), the
// recognised amount given and a consuntivo amount of 0.
void CreaQuotaParteForfaitCIF(qint32 IdAttivita, const QString& riconosciuto);

// With the item letter and the consuntivo amount given, and a recognised
// amount of 0.
void CreaQuotaParteForfaitCIFPratica(qint32 IdAttivita, const QString& importo, const QString& voce);

// The working dossier chose the flat-rate CIF (LeggiSceltaForfaitCIFDirettiva
// "S") and the activity has quote shares of its own; on a shared connection
// that it opens and closes (also when a read fails).
bool AttivitaConCIFForfait(qint32 IdAttivita);
