#pragma once

#include <QString>
#include <QtGlobal>

// The CIF quote shares (indirect operating costs): GiustifCorsi rows with
// ProgrGiustificativo "000000". AnnualitaCIF "0000" marks the flat-rate CIF
// share (sub-item 31), any other value a CIF share kept at actual cost. The
// dossier's courses are the receipts database's Corsi rows of its
// NumPratica. Unless said otherwise these run on g_cnVX7310 as the caller
// left it open and let every error reach the caller.

// "F" when the ConvenzioneSceltaCIFAnnualita row of g_NumPratica has
// ForfaitCIF "S", "R" when it has anything else (Null included), the empty
// text with no row. On the whole-table handle g_dbVX7310 opened by the
// caller.
QString LeggiForfaitCIFConvenzione();

// Flat-rate CIF shares of the activity - of its course group when
// CorsoPrincipaleConAccorpati holds.
bool EsisteQuotaParteForfaitCorso(qint32 IdAttivita);
// Flat-rate CIF shares of the dossier's courses.
bool EsisteQuotaParteForfaitPratica(const QString& NumPratica);
// Actual-cost CIF shares of the activity, or of its course group as above.
bool EsisteQuotaParteCIFCorso(qint32 IdAttivita);
// Actual-cost CIF shares of the dossier's courses.
bool EsisteQuotaParteCIFPratica(const QString& NumPratica);
// CIF shares of any kind of g_NumPratica's courses, on g_dbVX7310 opened by
// the caller.
bool EsisteQuotaCIFPratica();
// How many CIF shares of any kind with sub-item 31 g_NumPratica's courses
// have.
int ContaQuoteCIFSottovoce31();
// The activity alone has at most one CIF share of any kind.
bool AttivitaSenzaQuoteCIFMultiple(qint32 IdAttivita);
