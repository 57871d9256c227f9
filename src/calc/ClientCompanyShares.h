#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

// The client-company share module's entry operations: each empties the
// share table it is given (all rows, whatever their activity), runs one
// calculation for the activity and, only when it succeeds, writes one row
// per company (IdAttivita, AzIpAddress, AzCodice, AzCompSubCodice and the
// two shares), in the order the stage-18 company rows were read, in one
// transaction. A failed calculation has already told the user; the table
// then stays empty.
//
// The entry operations trap nothing of their own: a failure of the DELETE,
// of opening the table or of a row write (a missing table or column, 3078,
// 3265...) reaches the caller; after the DELETE the table is left empty.
//
// Besides the module result g_TotQuotePrivateCommittenti (ClientCompany-
// ShareState.h), each gives a typed result.
struct EsitoQuote {
    // The calculation succeeded and its rows are in the share table.
    bool calcolato = false;
    // The four maturato entries, after a success: the companies' private
    // total (also when it is 0). Empty otherwise.
    std::optional<double> totalePrivato;
};

// Matured shares of a period (QuotaPubblicaMaturata, QuotaCofinanziamento-
// Maturata from ContrPubbRidComm, ContrPrivRidComm). The text argument is
// not used (callers pass "A"). The "60" entries serve the section-1
// rideterminato, the "99" entries the declaration of the working period;
// the "Coeff" entries split by the companies' istruttoria coefficient.
EsitoQuote AggTabQuoteMaturate60(qint32 IdAttivita, const QString& TabellaQuote, const QString& nonUsato,
                                 double SpPubbRidTot);
EsitoQuote AggTabQuoteMaturate99(qint32 IdAttivita, const QString& TabellaQuote, const QString& nonUsato,
                                 double SpPubbRidTot);
EsitoQuote AggTabQuoteMaturate60Coeff(qint32 IdAttivita, const QString& TabellaQuote, const QString& nonUsato,
                                      double SpPubbRidTot);
EsitoQuote AggTabQuoteMaturate99Coeff(qint32 IdAttivita, const QString& TabellaQuote, const QString& nonUsato,
                                      double SpPubbRidTot);

// Consuntivo shares (QuotaPubblicaMaturata, QuotaCofinanziamentoMaturata):
// at closing from the final tables ("S") or the work copies ("N"); of the
// declaration period of the working context (the text argument is not
// used).
EsitoQuote AggTabQuoteConsuntivoChiusura(qint32 IdAttivita, const QString& TabellaQuote,
                                         const QString& TabelleDefinitive);
EsitoQuote AggTabQuoteConsuntivoPeriodo(qint32 IdAttivita, const QString& TabellaQuote, const QString& nonUsato);

// Riconosciuto shares (QuotaPubblicaRiconosciuta, QuotaCofinanziamento-
// Riconosciuta), then, whatever the split gave, the cent reconciliation on
// QuotePubblichePrivate60 (after a failed split it finds no rows and shows
// its own message too).
EsitoQuote AggTabQuoteRiconosciutoDaConsuntivo(qint32 IdAttivita, const QString& TabellaQuote,
                                               const QString& TabellaRiferimento, const QString& TabelleDefinitive);
EsitoQuote AggTabQuoteRiconosciutoDaRideterminato(qint32 IdAttivita, const QString& TabellaQuote,
                                                  const QString& TabellaRiferimento, const QString& TabelleDefinitive);
