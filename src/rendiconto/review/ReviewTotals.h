#pragma once

#include <QString>
#include <QtGlobal>

// The totals beside the quote-share grid, summed over the receipts
// database's QryRiepilogo on g_cnVX7310 as the caller left it open, whatever
// the payment date. Errors reach the caller.

// The activity's quote shares in lire (QuotaParte): the shares of receipts
// of a type other than 4, or of none, less the credit notes' (TipoGiustif 4).
// As text in the default way ("1234,5", "0" for none).
QString TotaleQuoteParteAttivita(qint32 IdAttivita);

// The recognised totals in euro (RiconosciutoQuotaParte) of the activity and
// of the dossier: the shares of receipts of a type other than 4 (a share
// whose receipt has no type does not count), less the credit notes', plus
// the flat-rate CIF shares ("000000"). Not rounded.
struct TotaliRiconosciuti {
    double attivita = 0;
    double pratica = 0;
};
TotaliRiconosciuti LeggiTotaliRiconosciuti(qint32 IdAttivita, const QString& NumPratica);
