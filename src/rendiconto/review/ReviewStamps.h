#pragma once

#include "rendiconto/review/ReviewSelection.h"

#include <QString>
#include <QtGlobal>

// The stamp ("vidimazione") of the receipts, the zeroing of a receipt's
// recognised amounts and the completeness of the dossier's review, on
// g_cnVX7310 as the caller left it open. Each change is one statement in a
// transaction; errors reach the caller.

// A receipt as a quote share links it: operator, progressive, CIF annuality.
struct ChiaveGiustificativo {
    QString GrupOpe;
    qint32 Operatore = 0;
    QString ProgrGiustificativo;
    QString AnnualitaCIF;
};

// DocumentoVidimato of the receipt. Another operator's receipt with the same
// progressive is not touched.
void ImpostaVidimazione(const ChiaveGiustificativo& giustificativo, bool vidimato);

// Stamps the receipts of the quote shares that the selection's view lists,
// paid or not (the partner filter aside): every share of the activity, the
// delegated ones, the delegable ones, or those of the item and sub-item.
void VidimaGiustificativiGriglia(const SelezioneQuoteParte& selezione);

// The dossier's review is complete; one message (OK, no title) for each rule
// that fails, in this order: a receipt other than "000000" not stamped, a
// quote share without recognised amount, a CIF share without its document
// count.
bool ControllaCompilazioneQuoteParte(const QString& NumPratica);

// RiconosciutoQuotaParte 0 on the receipt's quote shares on the dossier's
// activities; other dossiers' shares are left alone.
void AzzeraRiconosciutoGiustificativo(const QString& ProgrGiustificativo, const QString& NumPratica);
