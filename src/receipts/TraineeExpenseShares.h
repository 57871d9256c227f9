#pragma once

#include <QtGlobal>

// The recognised trainee-expense quote shares (item "r") of a course, with
// its flat-rate CIF share, may not exceed half of the course's recognised
// total.

// For each course ("C") of the working dossier g_NumPratica, on a shared
// connection to the receipts database that it opens and closes: with T, R
// and F the totals below and S = R + F, the excess E = S - (T - S) is taken
// off the course's item-"r" shares, largest recognised amount first
// (RiduciRiconosciutoRedditoAllievi). A course whose totals could not be
// read (the totals' message was shown) is not reduced. Then Certificato and
// CommittentiGestitiRicon of every course "C" of the dossier become "N"
// (reduced or not), and "RiduciImportoRiconosciutoQQPPredditoAllievi
// eseguito" is shown, after a message for each course whose item-"r" shares
// were all brought to 0 without covering its excess.
// g_IdAttivita is left on the last course. Both databases change in one
// transaction each (the receipts database's committed first): a database
// error leaves both as they were and reaches the caller.
void RiduciImportoRiconosciutoQQPPredditoAllievi();

// Recognised amount of the paid QryRiepilogo rows (normal shares and credit
// notes added as stored) of the course's group when CorsoPrincipaleConAccorpati
// holds, else of the course alone: all rows (T), item "r" sub-item 1 (R),
// flat-rate CIF shares "000000" (F). On g_cnVX7310 as the caller left it. A
// failure shows "Non è stato possibile calcolare l'importo riconosciuto ..."
// and gives 0.
double RiconosciutoQQPPTotale(qint32 IdAttivita);
double RiconosciutoQQPPRedditoAllievi(qint32 IdAttivita);
double RiconosciutoQQPPCIFForfait(qint32 IdAttivita);

// Lowers the recognised amounts of the activity's item-"r" shares (every
// sub-item, paid or not), largest first, by `eccedenza` in all: a share
// larger than what is left keeps the difference rounded to cents, any other
// becomes 0. Returns what could not be taken off (0 unless every share with
// a positive amount reached 0). On g_cnVX7310, in the caller's transaction;
// errors reach the caller.
double RiduciRiconosciutoRedditoAllievi(qint32 IdAttivita, double eccedenza);
