#pragma once

#include <QtGlobal>

#include <optional>

// The commands that fill a whole section-1 work copy at once. Each runs in
// one transaction: a failure leaves the work copy's rows as they were.
// Errors reach the caller.

// A macro-item of a statement row.
struct MacrovoceSez1 {
    int gruppo = 0;  // Cod_Gruppo_M
    int spesa = 0;   // Cod_Spesa_M
    bool operator==(const MacrovoceSez1&) const = default;
};

// How a filling command meets a row without its counterpart.
struct OpzioniCompilazioneSez1 {
    // The first row without its counterpart stops the filling: the rows
    // filled before it stay filled, and its macro-item is the answer
    // (nullopt when every row was filled). Otherwise such a row keeps what
    // it had and the filling goes on.
    bool fermaSenzaRiscontro = false;
    // The maturato of a row is the tblMaturati row of its whole macro-item
    // (Cod_Gruppo_M and Cod_Spesa_M) rather than the first of its macro
    // group.
    bool perMacrovoce = false;
};

// The consuntivo work copy from the closing maturato: each row of the
// activity gets the Tot_Spesa of the first tblMaturati row of its macro
// group (or macro-item), in euro and in lire (× 1936.27 to the whole lira);
// a Null maturato gives Null amounts, and a row without maturato is met as
// the options say.
std::optional<MacrovoceSez1> CompilaConsuntivoDaMaturato(qint32 IdAttivita,
                                                         const OpzioniCompilazioneSez1& opzioni = {});

// The recognised work copy from the saved consuntivo (Consuntivi, not its
// work copy): each row outside the funding-source macro-items of the
// current directive and year takes the amounts of the first saved row of
// its macro group; a row whose macro group was never saved is met as the
// options say (perMacrovoce does not apply), the funding-source rows keep
// theirs.
std::optional<MacrovoceSez1> CopiaRiconosciutoDaConsuntivo(qint32 IdAttivita,
                                                           const OpzioniCompilazioneSez1& opzioni = {});

// The rideterminato work copy (Val_Att_e_Ore_Provvi, emptied whole) from
// the closing declaration: every item's value and hours of period 99 of
// the activity as a row of AnnoSolare 0 and Quadrimestre 60.
void PrecaricaRideterminatoDaChiusura(qint32 IdAttivita);
