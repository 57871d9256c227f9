#include "declaration/ClientCompanyFigures.h"

#include "core/FieldProcedures.h"
#include "core/Globals.h"
#include "declaration/ClientCompanyWorkTable.h"
#include "platform/base/AppError.h"
#include "platform/base/VbArithmetic.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

double TotaleSpeseAzienda(qint32 IdAttivita, const QString& AzIpAddress, qint32 AzCodice, qint16 AzCompSubCodice,
                          const QString& sorgente) {
    const auto rs =
        g_dbKL5500->openRecordset(QStringLiteral("SELECT Sum(TotaleSpesa) AS Tot FROM %1 WHERE IdAttivita = %2 AND ")
                                          .arg(sorgente)
                                          .arg(IdAttivita) +
                                      CriterioAzienda(AzIpAddress, AzCodice, AzCompSubCodice),
                                  kl::RecordsetType::Snapshot);
    return rs->eof() ? 0 : CampoInNumero(rs->field(0));
}

std::optional<QuoteAzienda> CalcolaQuoteConsuntivoAzienda(const QString& percentuale, const QString& allievi,
                                                          double totaleAllievi, const QString& totaleAttivita,
                                                          const QString& speseAzienda) {
    try {
        const double P = kl::CByte(kl::Variant(percentuale));
        const double N = kl::CInt(kl::Variant(allievi));
        const double T = kl::CInt(kl::Variant(totaleAllievi));
        const double A = kl::CDbl(kl::Variant(totaleAttivita));
        const double S = kl::CDbl(kl::Variant(speseAzienda));
        const double Q = kl::divide(N, T) * A;
        const double C = S + Q;
        const double M = C / 100 * P;
        QuoteAzienda quote{Q, S};
        if (M > S) quote = {C / 100 * (100 - P), C / 100 * P};
        return QuoteAzienda{kl::roundHalfEven(quote.pubblica, 2), kl::roundHalfEven(quote.privata, 2)};
    } catch (const kl::AppError&) {
        return std::nullopt;
    }
}

double TotaleAllieviAziende40() {
    const auto rs =
        g_dbKL5500->openRecordset(QStringLiteral("SELECT Sum(NumAllievi) AS TotAll FROM AziendeCorsi40_Provvi"),
                                  kl::RecordsetType::Snapshot);
    return rs->eof() ? 0 : CampoInNumero(rs->field(0));
}
