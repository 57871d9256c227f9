#pragma once

#include <QString>

// Receipts of the working dossier (g_NumPratica) that carry quote shares but
// have not been paid. A share belongs to its receipt by the full link: the
// operator (GrupOpe, Operatore), ProgrGiustificativo and AnnualitaCif, so a
// paid receipt of another CIF year with the same number is never mistaken
// for an unpaid one. CIF shares ("000000") are never concerned. Both run on
// g_cnVX7310 as the caller left it open (the deletion after the caller has
// obtained exclusive access) and let every error reach the caller.

// The unpaid receipts with a share on an activity of the dossier, one line
// each however many shares it has: CR LF, then number - kind - description -
// invoice number - date - reference (empty values as empty texts), under the
// heading "Progressivo Giustificativo - Tipo Giustificativo - Descrizione -
// NumFattura  - Data - Riferimento " and its CR LF. The empty text when there
// is none.
QString ElencaGiustificativiNonQuietanzati();

// Deletes, in one statement, the dossier's quote shares of those receipts;
// the receipts themselves stay.
void CancellaQuoteGiustificativiNonQuietanzati();
