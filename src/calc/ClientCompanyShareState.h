#pragma once

#include <QString>
#include <QtGlobal>

#include <memory>
#include <vector>

namespace kl {
class Recordset;
}

// The state of the client-company share module: the per-company vectors the
// calculations fill, their running totals and the one recordset through
// which they read the company rows. Every element starts at zero (texts
// empty); the field types are those the calculations convert to (qint16
// fields are the 16-bit values whose conversion overflows beyond 32,767).

// One client company in the consuntivo and riconosciuto splits.
struct QuotaConsuntivo {
    qint32 IdAttivita = 0;
    QString AzIpAddress;
    qint32 AzCodice = 0;
    qint32 AzCompSubCodice = 0;
    qint32 NumAllievi18 = 0;
    qint32 NumAllievi40 = 0;
    qint32 NumAllievi60 = 0;
    qint16 PercMinPrivato = 0;
    double ContribPubblico18 = 0;
    double CofRedditoAllievi = 0;
    double AltroCof = 0;
    double TaglioNonRealizzatoPubblico = 0;
    double TaglioNonRealizzatoPrivato = 0;
    double QuotaApprovataPubblica = 0;
    double QuotaApprovataPrivata = 0;
    double TaglioAllieviPubblico = 0;
    double TaglioAllieviPrivato = 0;
    double QuotaPubblicaNetta = 0;
    double QuotaPrivataNetta = 0;
    double SpesaRiconosciutaAzienda = 0;
    double CofinanziamentoAzienda = 0;
    double QuotaPubblicaMassima = 0;  // computed by the riconosciuto split, never read
    double SpesaRiconosciutaPositiva = 0;
    double QuotaPubblicaMaturata = 0;
    double QuotaCofinanziamentoMaturata = 0;
    double QuotaPubblicaRiconosciuta = 0;
    double QuotaCofinanziamentoRiconosciuta = 0;
};

// One client company in the matured shares of a period.
struct QuotaCommittente {
    qint32 IdAttivita = 0;
    QString AzIpAddress;
    qint32 AzCodice = 0;
    qint32 AzCompSubCodice = 0;
    qint32 NumAll_60 = 0;
    qint16 PercMinPrivato18 = 0;
    qint16 PercMinPrivato40 = 0;
    double ContribPubblico18 = 0;
    double ContribPrivato18 = 0;
    double ContribPubblico = 0;  // never set: only the snapshots copy it
    double RappFzPubbAppComm = 0;
    double QtPubbAppComm = 0;
    double SpPubbAppComm = 0;
    double SpPubbAppTot = 0;
    qint16 AllAppTot = 0;
    qint16 AllAppComm = 0;
    qint32 NumAll_60rid = 0;
    double FzPubbAppComm = 0;
    double ContrPubbRidComm = 0;
    double ContrPrivRidComm = 0;
    double PercCof = 0;
    double QtPubbRidComm = 0;
    double QtPrivRidComm = 0;
};

// The same in the coefficient variant, with its three fields more.
struct QuotaCommittenteCoeff : QuotaCommittente {
    double RappDichCalc = 0;
    double TeoQtPrivComm = 0;
    double SpRidComm = 0;
};

// The module's state, from program start (empty, zero) to exit. A
// calculation that finds the activity's companies rebuilds its vector; one
// that fails past that point empties it again, so that no partial values
// outlive the failure.
struct ModuloQuoteCommittenti {
    std::vector<QuotaConsuntivo> VettQuoteConsuntivo;
    std::vector<QuotaCommittente> VettQuoteCommittenti;
    std::vector<QuotaCommittenteCoeff> VettQuoteCommittentiCoeff;
    double g_TotQuotePrivate = 0;
    double g_TotQuotePrivateCoeff = 0;
    // Open only while a calculation reads the company rows through it.
    std::unique_ptr<kl::Recordset> g_rsQuote;

    ModuloQuoteCommittenti();
    ~ModuloQuoteCommittenti();
};

// The one module object.
ModuloQuoteCommittenti& moduloQuote();

// Back to the state of program start, g_rsQuote closed (test fixtures).
void reimpostaModuloQuote();

// The private total handed back by the four maturato calculations to the
// windows that call them: the caller sets -1 before the call, a successful
// calculation sets the sum of the companies' private parts, a failed one -1.
extern double g_TotQuotePrivateCommittenti;

// The SQL criteria of the declaration period last used by the consuntivo
// split of a period: " AnnoSolare='2004' AND Quadrimestre=99".
extern QString g_CriteriPeriodo;
