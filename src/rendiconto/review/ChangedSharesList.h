#pragma once

#include <QString>

// The listing of the dossier's quote shares whose recognised amount differs
// from the share itself, drawn on the program's printer. Both read
// QryRiepilogo through the review window's connection g_cnVX7310 (3420 when
// it is not open), with the dossier bound as a value. A share without a
// recognised amount (Null) is not a changed share.

// True when the dossier has a paid quote share (DataQuietanza given) whose
// RiconosciutoQuotaParte differs from its QuotaParteEuro.
bool EsistonoQuoteParteVariate(const QString& NumPratica);

// Draws the listing of g_NumPratica in landscape, "Courier New": today's
// date, the funding bodies' logos with the province's (g_ProvPratica) at
// 21 cm, the version flush right, the title and the operator's and
// dossier's lines; then each activity that has a paid changed share, by
// IdAttivita, ProgrAttivita, AnnoInizio, ProgrAccorp, AnnGest, with all its
// changed shares, paid or not, by item and sub-item: ten columns, each
// value cut to 10 characters and padded to 12. Lines past the bottom of a
// sheet go on at the top of the next one. The document ends as
// StampaDocumento says (No to "Stampare?" discards it); an error discards
// it and reaches the caller. The printer's orientation is put back
// afterwards, so the next page prints as it would have.
void StampaQQPPdelta();
