#pragma once

#include <QtGlobal>

#include <optional>

// The commands that fill a whole section-1 work copy at once. Each runs in
// one transaction: a failure leaves the work copy's rows as they were.
// Errors reach the caller.

// The consuntivo work copy from the closing maturato: each row of the
// activity gets the Tot_Spesa of the first tblMaturati row of its macro
// group, in euro and in lire (× 1936.27 to the whole lira); a Null maturato
// gives Null amounts, and a macro group without maturato gets no amount
// (the row keeps what it had). With `fermaSenzaMaturato` the first macro
// group without maturato stops the filling instead: the rows filled before
// it stay filled, and its code is the answer (nullopt when every row was
// filled).
std::optional<int> CompilaConsuntivoDaMaturato(qint32 IdAttivita, bool fermaSenzaMaturato = false);

// The recognised work copy from the saved consuntivo (Consuntivi, not its
// work copy): each row outside the funding-source macro-items of the
// current directive and year takes the amounts of the first saved row of
// its macro group; a macro group never saved gets no amount (the row keeps
// what it had), the funding-source rows keep theirs.
void CopiaRiconosciutoDaConsuntivo(qint32 IdAttivita);

// The rideterminato work copy (Val_Att_e_Ore_Provvi, emptied whole) from
// the closing declaration: every item's value and hours of period 99 of
// the activity as a row of AnnoSolare 0 and Quadrimestre 60.
void PrecaricaRideterminatoDaChiusura(qint32 IdAttivita);
