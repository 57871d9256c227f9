#include "calc/MaturedShares.h"

#include "calc/ClientCompanyShareSupport.h"
#include "calc/ShareSnapshots.h"
#include "core/Globals.h"
#include "core/SqlLiterals.h"
#include "platform/base/AppError.h"
#include "platform/base/VbArithmetic.h"
#include "platform/base/VbConvert.h"
#include "platform/ui/RunMode.h"

#include <cmath>

using namespace share_support;

namespace matured_shares_detail {

enum class Variante { Rideterminato60, Dichiarazione99 };

// 1.-3. The stage-18 companies with their approved figures: false when
// there is none (reported).
template <class Elemento>
bool leggiAziende(std::vector<Elemento>& v, qint32 id, bool coefficiente) {
    return leggiAziende18<Elemento>(v, id,
                                    QStringLiteral(", ContribPubblico, ContribPrivato, PercMinPrivato, NumAllievi") +
                                        (coefficiente ? QStringLiteral(", CoeffQuotaPri") : QString()),
                                    Fase::Consuntivo, [](Elemento& e, const kl::Recordset& r) {
                                        e.ContribPubblico18 = kl::CDbl(r.field(u"ContribPubblico"));
                                        e.ContribPrivato18 = kl::CDbl(r.field(u"ContribPrivato"));
                                        e.PercMinPrivato18 = kl::CInt(r.field(u"PercMinPrivato"));
                                        e.AllAppComm = kl::CInt(r.field(u"NumAllievi"));
                                        if constexpr (std::is_same_v<Elemento, QuotaCommittenteCoeff>)
                                            e.RappDichCalc = kl::CDbl(r.field(u"CoeffQuotaPri"));
                                    });
}

// 4. The percentage of the later stage: the first element a row names.
template <class Elemento>
void leggiPercentuali(std::vector<Elemento>& v, qint32 id, int stadio) {
    LetturaQuote lettura(QStringLiteral("SELECT AzIpAddress, AzCodice, AzCompSubCodice, PercMinPrivato FROM "
                                        "AziendeCorsi") +
                         doveAttivita(id) + QStringLiteral(" AND StatoAvanzamento = ") + QString::number(stadio));
    lettura.perOgniRiga([&](const kl::Recordset& r) {
        if (Elemento* e = primoCorrispondente(v, id, r)) {
            e->PercMinPrivato40 = kl::CInt(r.field(u"PercMinPrivato"));
            e->PercCof = kl::CDbl(r.field(u"PercMinPrivato"));
        }
    });
}

// 5. The source of the period's trainees for the calling window's tag; an
// empty text when the tag is not one the variant knows.
QString sorgenteAllievi(qint32 id, Variante variante, bool coefficiente) {
    const QString colonne = QStringLiteral("SELECT AzIpAddress, AzCodice, AzCompSubCodice, NumAllievi FROM ");
    const QString dichiarazioni = colonne + QStringLiteral("AziendeCorsiDichiarazioni_Provvi") + doveAttivita(id);
    if (variante == Variante::Rideterminato60) {
        if (g_Provenienza == QLatin1String("RICONOSCIUTORIDETERMINATO") ||
            g_Provenienza == QLatin1String("Riconosciuto Rideterminato"))
            return dichiarazioni + QStringLiteral(" AND Quadrimestre = 60");
    } else if (g_Provenienza == QLatin1String("RIDETERMINATO99")) {
        if (g_QuadrimestreNum == 99 && !coefficiente) return dichiarazioni + QStringLiteral(" AND Quadrimestre = 99");
        return dichiarazioni + QStringLiteral(" AND Quadrimestre = ") + QString::number(g_QuadrimestreNum) +
               QStringLiteral(" AND AnnoSolare = ") + sqlTesto(g_AnnoSolare);
    }
    if (g_Provenienza.isEmpty() && !(coefficiente && variante == Variante::Dichiarazione99))
        return colonne + QStringLiteral("AziendeCorsi") + doveAttivita(id) +
               QStringLiteral(" AND StatoAvanzamento = 60");
    return {};
}

template <class Elemento>
void leggiAllievi(std::vector<Elemento>& v, qint32 id, Variante variante, bool coefficiente) {
    const QString sql = sorgenteAllievi(id, variante, coefficiente);
    if (sql.isEmpty()) return;
    LetturaQuote lettura(sql);
    lettura.perOgniRiga([&](const kl::Recordset& r) {
        if (Elemento* e = primoCorrispondente(v, id, r)) {
            e->NumAll_60 = kl::CLng(r.field(u"NumAllievi"));
            e->NumAll_60rid = e->NumAll_60;
        }
    });
}

bool calcolaSemplice(qint32 id, double SpPubbRidTot, Variante variante) {
    ModuloQuoteCommittenti& m = moduloQuote();
    std::vector<QuotaCommittente>& v = m.VettQuoteCommittenti;
    if (!leggiAziende(v, id, false)) return false;
    leggiPercentuali(v, id, 60);
    leggiAllievi(v, id, variante, false);
    const double A = LeggiImportoPubblicoApprovato(id);
    const qint16 N18 = kl::CInt(kl::Variant(LeggiTotaleAllievi18(id)));
    const qint16 N = variante == Variante::Rideterminato60 ? LeggiTotaleAllievi60(id) : LeggiTotaleAllieviDPS(id);
    m.g_TotQuotePrivate = 0;
    for (QuotaCommittente& e : v) {
        e.IdAttivita = id;
        e.SpPubbAppTot = A;
        e.AllAppTot = N18;
        e.SpPubbAppComm = kl::divide(e.SpPubbAppTot, e.AllAppTot) * e.AllAppComm;
        if (variante == Variante::Rideterminato60)
            e.QtPubbRidComm = kl::divide(SpPubbRidTot * e.NumAll_60rid, N);
        else
            e.QtPubbRidComm = N != 0 ? kl::divide(SpPubbRidTot * e.NumAll_60rid, N) : 0;
        e.FzPubbAppComm = e.ContribPubblico18;
        e.QtPubbAppComm = kl::divide(A, N18) * e.AllAppComm;
        if (variante == Variante::Rideterminato60 && e.PercCof != e.PercMinPrivato18 && e.PercCof > 50) {
            if (e.PercMinPrivato18 > 50)
                e.FzPubbAppComm = (e.ContribPrivato18 + e.ContribPubblico18) / 100 * (100 - e.PercCof);
            else
                e.FzPubbAppComm = e.ContribPubblico18 * 2 / 100 * (100 - e.PercCof);
        }
        e.RappFzPubbAppComm = kl::roundHalfEven(kl::divide(e.FzPubbAppComm, e.QtPubbAppComm), 10);
        e.ContrPubbRidComm = kl::roundHalfEven(e.RappFzPubbAppComm * e.QtPubbRidComm, 2);
        e.ContrPrivRidComm = kl::roundHalfEven(kl::divide(e.ContrPubbRidComm, 100 - e.PercCof) * e.PercCof, 2);
        e.QtPrivRidComm = kl::roundHalfEven(e.ContrPubbRidComm + e.ContrPrivRidComm - e.QtPubbRidComm, 2);
        m.g_TotQuotePrivate = m.g_TotQuotePrivate + e.QtPrivRidComm;
    }
    g_TotQuotePrivateCommittenti = m.g_TotQuotePrivate;
    if (variante == Variante::Rideterminato60 && kl::rawCommandLine() == QLatin1String("DEBUG"))
        CaricaFotoVettQuotePRE(kl::CByte(kl::Variant(qint64(v.size()))));
    return true;
}

bool calcolaCoefficiente(qint32 id, double SpPubbRidTot, Variante variante) {
    ModuloQuoteCommittenti& m = moduloQuote();
    std::vector<QuotaCommittenteCoeff>& v = m.VettQuoteCommittentiCoeff;
    m.g_TotQuotePrivateCoeff = 0;
    if (!leggiAziende(v, id, true)) return false;
    leggiPercentuali(v, id, 40);
    leggiAllievi(v, id, variante, true);
    const double A = LeggiImportoPubblicoApprovato(id);
    const qint16 N18 = kl::CInt(kl::Variant(LeggiTotaleAllievi18(id)));
    const qint16 N = variante == Variante::Rideterminato60 ? LeggiTotaleAllievi60(id) : LeggiTotaleAllieviDPS(id);
    for (QuotaCommittenteCoeff& e : v) {
        e.SpPubbAppTot = A;
        e.AllAppTot = N18;
        e.QtPubbRidComm = kl::divide(SpPubbRidTot * e.NumAll_60rid, N);
        e.TeoQtPrivComm = kl::roundHalfEven(kl::divide(e.QtPubbRidComm, 100 - e.PercCof) * e.PercCof, 2);
        e.QtPrivRidComm = kl::roundHalfEven(e.TeoQtPrivComm * e.RappDichCalc, 2);
        if (std::fabs(e.QtPrivRidComm - e.QtPubbRidComm) <= 0.1) e.QtPrivRidComm = e.QtPubbRidComm;
        m.g_TotQuotePrivateCoeff = m.g_TotQuotePrivateCoeff + e.QtPrivRidComm;
        e.SpRidComm = e.QtPubbRidComm + e.QtPrivRidComm;
        const double M = kl::roundHalfEven(e.SpRidComm / 100 * e.PercCof, 2);
        if (e.QtPrivRidComm > M) {
            e.ContrPubbRidComm = e.QtPubbRidComm;
            e.ContrPrivRidComm = e.QtPrivRidComm;
        } else {
            e.ContrPubbRidComm = kl::roundHalfEven(e.SpRidComm / 100 * (100 - e.PercCof), 2);
            e.ContrPrivRidComm = M;
        }
    }
    g_TotQuotePrivateCommittenti = m.g_TotQuotePrivateCoeff;
    if (variante == Variante::Rideterminato60) CaricaFotoVettQuotePOST(kl::CByte(kl::Variant(qint64(v.size()))));
    return true;
}

bool conErrori(qint32 id, const std::function<bool()>& calcolo, bool coefficiente) {
    return eseguiCalcolo(id, PercorsoErrore{Fase::Consuntivo, false}, calcolo, [coefficiente] {
        ModuloQuoteCommittenti& m = moduloQuote();
        g_TotQuotePrivateCommittenti = -1;
        if (coefficiente) {
            m.VettQuoteCommittentiCoeff.clear();
            m.g_TotQuotePrivateCoeff = 0;
        } else {
            m.VettQuoteCommittenti.clear();
            m.g_TotQuotePrivate = 0;
        }
    });
}

}  // namespace matured_shares_detail

bool CalcoloQuoteMaturate60(qint32 IdAttivita, double SpPubbRidTot) {
    return matured_shares_detail::conErrori(
        IdAttivita,
        [&] {
            return matured_shares_detail::calcolaSemplice(IdAttivita, SpPubbRidTot,
                                                          matured_shares_detail::Variante::Rideterminato60);
        },
        false);
}

bool CalcoloQuoteMaturate99(qint32 IdAttivita, double SpPubbRidTot) {
    return matured_shares_detail::conErrori(
        IdAttivita,
        [&] {
            return matured_shares_detail::calcolaSemplice(IdAttivita, SpPubbRidTot,
                                                          matured_shares_detail::Variante::Dichiarazione99);
        },
        false);
}

bool CalcoloQuoteMaturate60Coeff(qint32 IdAttivita, double SpPubbRidTot) {
    return matured_shares_detail::conErrori(
        IdAttivita,
        [&] {
            return matured_shares_detail::calcolaCoefficiente(IdAttivita, SpPubbRidTot,
                                                              matured_shares_detail::Variante::Rideterminato60);
        },
        true);
}

bool CalcoloQuoteMaturate99Coeff(qint32 IdAttivita, double SpPubbRidTot) {
    return matured_shares_detail::conErrori(
        IdAttivita,
        [&] {
            return matured_shares_detail::calcolaCoefficiente(IdAttivita, SpPubbRidTot,
                                                              matured_shares_detail::Variante::Dichiarazione99);
        },
        true);
}
