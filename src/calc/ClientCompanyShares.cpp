#include "calc/ClientCompanyShares.h"

#include "calc/ClientCompanyShareState.h"
#include "calc/ConsuntivoShares.h"
#include "calc/MaturedShares.h"
#include "calc/RecognisedShares.h"
#include "core/DatabaseHandles.h"
#include "core/DebugNotices.h"
#include "core/Globals.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"

#include <functional>

namespace client_company_shares_detail {

// One row of a share table.
struct RigaQuota {
    qint32 IdAttivita;
    QString AzIpAddress;
    qint32 AzCodice;
    qint32 AzCompSubCodice;
    double pubblica;
    double privata;
};

enum class Colonne { Maturate, Riconosciute };

template <class Elemento>
std::vector<RigaQuota> righe(const std::vector<Elemento>& v, double Elemento::*pubblica, double Elemento::*privata) {
    std::vector<RigaQuota> r;
    r.reserve(v.size());
    for (const Elemento& e : v)
        r.push_back({e.IdAttivita, e.AzIpAddress, e.AzCodice, e.AzCompSubCodice, e.*pubblica, e.*privata});
    return r;
}

bool aggiornaTabella(const QString& tabella, Colonne colonne, const std::function<bool()>& calcolo,
                     const std::function<std::vector<RigaQuota>()>& risultato) {
    kl::Database& db = databaseAperto(g_dbKL5500);
    db.execute(QStringLiteral("DELETE FROM ") + tabella, kl::FailOnError);
    std::unique_ptr<kl::Recordset> rs = db.openRecordset(tabella, kl::RecordsetType::Dynaset);
    if (!calcolo()) return false;
    const bool maturate = colonne == Colonne::Maturate;
    const QString pubblica =
        maturate ? QStringLiteral("QuotaPubblicaMaturata") : QStringLiteral("QuotaPubblicaRiconosciuta");
    const QString privata =
        maturate ? QStringLiteral("QuotaCofinanziamentoMaturata") : QStringLiteral("QuotaCofinanziamentoRiconosciuta");
    kl::Transaction transazione(db);
    for (const RigaQuota& r : risultato()) {
        rs->addNew();
        rs->setField(u"IdAttivita", kl::Variant::fromLong(r.IdAttivita));
        rs->setField(u"AzIpAddress", kl::Variant(r.AzIpAddress));
        rs->setField(u"AzCodice", kl::Variant::fromLong(r.AzCodice));
        rs->setField(u"AzCompSubCodice", kl::Variant::fromLong(r.AzCompSubCodice));
        rs->setField(pubblica, kl::Variant(r.pubblica));
        rs->setField(privata, kl::Variant(r.privata));
        rs->update();
    }
    transazione.commit();
    rs->close();
    return true;
}

EsitoQuote maturate(const QString& tabella, const std::function<bool()>& calcolo, bool coefficiente) {
    const bool fatto = aggiornaTabella(tabella, Colonne::Maturate, calcolo, [coefficiente] {
        ModuloQuoteCommittenti& m = moduloQuote();
        return coefficiente
                   ? righe<QuotaCommittenteCoeff>(m.VettQuoteCommittentiCoeff, &QuotaCommittenteCoeff::ContrPubbRidComm,
                                                  &QuotaCommittenteCoeff::ContrPrivRidComm)
                   : righe<QuotaCommittente>(m.VettQuoteCommittenti, &QuotaCommittente::ContrPubbRidComm,
                                             &QuotaCommittente::ContrPrivRidComm);
    });
    EsitoQuote esito;
    esito.calcolato = fatto;
    if (fatto) esito.totalePrivato = g_TotQuotePrivateCommittenti;
    return esito;
}

EsitoQuote consuntivo(const QString& tabella, const std::function<bool()>& calcolo) {
    EsitoQuote esito;
    esito.calcolato = aggiornaTabella(tabella, Colonne::Maturate, calcolo, [] {
        return righe<QuotaConsuntivo>(moduloQuote().VettQuoteConsuntivo, &QuotaConsuntivo::QuotaPubblicaMaturata,
                                      &QuotaConsuntivo::QuotaCofinanziamentoMaturata);
    });
    return esito;
}

EsitoQuote riconosciuto(qint32 id, const QString& tabella, const QString& definitive,
                        const std::function<bool()>& calcolo) {
    EsitoQuote esito;
    esito.calcolato = aggiornaTabella(tabella, Colonne::Riconosciute, calcolo, [] {
        return righe<QuotaConsuntivo>(moduloQuote().VettQuoteConsuntivo, &QuotaConsuntivo::QuotaPubblicaRiconosciuta,
                                      &QuotaConsuntivo::QuotaCofinanziamentoRiconosciuta);
    });
    QuadraturaCentesimoRiconosciuto(id, definitive);
    return esito;
}

}  // namespace client_company_shares_detail

EsitoQuote AggTabQuoteMaturate60(qint32 IdAttivita, const QString& TabellaQuote, const QString&, double SpPubbRidTot) {
    return client_company_shares_detail::maturate(
        TabellaQuote, [&] { return CalcoloQuoteMaturate60(IdAttivita, SpPubbRidTot); }, false);
}

EsitoQuote AggTabQuoteMaturate99(qint32 IdAttivita, const QString& TabellaQuote, const QString&, double SpPubbRidTot) {
    return client_company_shares_detail::maturate(
        TabellaQuote, [&] { return CalcoloQuoteMaturate99(IdAttivita, SpPubbRidTot); }, false);
}

EsitoQuote AggTabQuoteMaturate60Coeff(qint32 IdAttivita, const QString& TabellaQuote, const QString&,
                                      double SpPubbRidTot) {
    return client_company_shares_detail::maturate(
        TabellaQuote, [&] { return CalcoloQuoteMaturate60Coeff(IdAttivita, SpPubbRidTot); }, true);
}

EsitoQuote AggTabQuoteMaturate99Coeff(qint32 IdAttivita, const QString& TabellaQuote, const QString&,
                                      double SpPubbRidTot) {
    EsitoQuote esito = client_company_shares_detail::maturate(
        TabellaQuote, [&] { return CalcoloQuoteMaturate99Coeff(IdAttivita, SpPubbRidTot); }, true);
    MsgDebug(QStringLiteral("LA TABELLA QuotePubblichePrivatePeriodo è appena STATA CARICATA"));
    return esito;
}

EsitoQuote AggTabQuoteConsuntivoChiusura(qint32 IdAttivita, const QString& TabellaQuote,
                                         const QString& TabelleDefinitive) {
    return client_company_shares_detail::consuntivo(TabellaQuote, [&] {
        return CalcoloQuoteConsuntivoChiusura(IdAttivita, TabelleDefinitive);
    });
}

EsitoQuote AggTabQuoteConsuntivoPeriodo(qint32 IdAttivita, const QString& TabellaQuote, const QString&) {
    return client_company_shares_detail::consuntivo(TabellaQuote,
                                                    [&] { return CalcoloQuoteConsuntivoPeriodo(IdAttivita); });
}

EsitoQuote AggTabQuoteRiconosciutoDaConsuntivo(qint32 IdAttivita, const QString& TabellaQuote,
                                               const QString& TabellaRiferimento, const QString& TabelleDefinitive) {
    return client_company_shares_detail::riconosciuto(IdAttivita, TabellaQuote, TabelleDefinitive, [&] {
        return CalcoloQuoteRiconosciutoDaConsuntivo(IdAttivita, TabellaRiferimento, TabelleDefinitive);
    });
}

EsitoQuote AggTabQuoteRiconosciutoDaRideterminato(qint32 IdAttivita, const QString& TabellaQuote,
                                                  const QString& TabellaRiferimento, const QString& TabelleDefinitive) {
    return client_company_shares_detail::riconosciuto(IdAttivita, TabellaQuote, TabelleDefinitive, [&] {
        return CalcoloQuoteRiconosciutoDaRideterminato(IdAttivita, TabellaRiferimento, TabelleDefinitive);
    });
}
