#pragma once

#include <QString>
#include <QtGlobal>

// The flat-rate CIF recalculation of a recognised statement: the amounts
// typed as direct costs become the final ones by a flat-rate CIF quote
// share of 20 % of their total, created in the receipts database with the
// activity's Certificato633 "S", and by the direct-cost macro-items
// (Cod_Gruppo_M 11, 16, 17) of Riconosciuti_Provvi raised by 20 %. The undo
// puts both back.
//
// Each database changes in one transaction, the receipts database's
// (opened shared, "MULTIUTENZA", and closed again) committed first. Should
// the local raise fail after that commit, the receipts half is undone
// before the error reaches the caller, so both databases are as they were;
// when that undo fails too, the error raised names what is left in the
// receipts database.

// The CIF share of a recognised total: Round(total × 0.2, 2) in the number's
// own text with a point for the comma ("246.91" for 1234.56, "200" for 1000).
QString ImportoCIFForfait(double totaleRiconosciuto);

// A raised direct-cost amount: Round(euro × 1.2, 2), or the approved total
// of its macro-item group when within 0.05 euro of it (0.05 included).
double ImportoRialzatoCIF(double euro, double approvatoMacrovoce);

// The most that may be recognised: the smaller of the recognised quote
// shares of the paid receipts and the rideterminato (public plus private).
double MassimoRiconoscibile(double quoteRiconosciute, double rideterminatoPubblico, double rideterminatoPrivato);
// The recognised total, to the cent, is not above the maximum to the cent.
bool RiconosciutoEntroMassimo(double riconosciuto, double massimo);

// The recalculation on the activity's recognised total (in euro); the CIF
// share's text as ImportoCIFForfait gives it. Each raised row keeps its
// earlier euro amount in Totale_Spesa_EuroOriginale and gets its lire as
// the final euro × 1936.27 to the whole lira. The approved totals come
// from SommaApprovatoMacrovoce (an item group without approved items
// raises its error 94).
QString RicalcolaCIFForfait(qint32 IdAttivita, double totaleRiconosciuto);

// The undo: the flat-rate share deleted and Certificato633 "N" in the
// receipts database; every row of the activity with an earlier euro amount
// gets it back, its lire as that amount × 1936.27 unrounded.
void AnnullaRicalcoloCIFForfait(qint32 IdAttivita);
// The receipts database's side of the undo alone: the flat-rate share
// deleted and Certificato633 "N", in one transaction of that database.
void RimuoviQuotaForfaitCIF(qint32 IdAttivita);
