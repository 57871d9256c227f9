#include "calc/ConsuntivoShares.h"

#include "calc/ClientCompanyShareSupport.h"
#include "calc/MaturatoDispatch.h"
#include "calc/RealisedItemsMaturato.h"
#include "core/DatabaseHandles.h"
#include "core/Globals.h"
#include "platform/base/AppError.h"
#include "platform/base/VbArithmetic.h"
#include "platform/base/VbConvert.h"

using namespace share_support;

namespace consuntivo_shares_detail {

QString n(qint64 valore) { return QString::number(valore); }

// Where the split takes the companies' percentage and trainees.
enum class Sorgente { Definitive, Provvisorie, Periodo };

QString righeStadio18(qint32 id, const QString& colonne) {
    return QStringLiteral("SELECT ") + colonne + QStringLiteral(" FROM AziendeCorsi") + doveAttivita(id) +
           QStringLiteral(" AND StatoAvanzamento = 18");
}

// The approved amount of the items of a kind that count in the calculation.
double importoApprovato(qint32 id, const char* soloCofinanziamento) {
    return sommaOZero(QStringLiteral("SELECT Sum(A.TotEuro) AS Totale FROM (Corsi_Spese_Approvate AS A INNER JOIN "
                                     "Centri_di_Costo_Spese AS S ON (A.Cod_Gruppo = S.Cod_Gruppo AND A.Cod_Spesa = "
                                     "S.Cod_Spesa)) INNER JOIN Centri_di_Costo AS G ON A.Cod_Gruppo = G.Cod_Gruppo "
                                     "WHERE A.IdAttivita = ") +
                          n(id) +
                          QStringLiteral(" AND A.StatoAvanzamentoSpesa = 18 AND G.Concorre_Calcolo = 'S' AND "
                                         "S.SoloCofinanziamento = '") +
                          QLatin1String(soloCofinanziamento) + QStringLiteral("'"),
                      QStringLiteral("Totale"));
}

double nonNegativo(double x) { return x < 0 ? 0 : x; }

bool calcola(qint32 id, Sorgente sorgente) {
    std::vector<QuotaConsuntivo>& v = moduloQuote().VettQuoteConsuntivo;

    // 1. The companies.
    if (!leggiAziende18<QuotaConsuntivo>(v, id, QStringLiteral(", ContribPubblico"), Fase::Consuntivo,
                                         [](QuotaConsuntivo& e, const kl::Recordset& r) {
                                             e.ContribPubblico18 = kl::CDbl(r.field(u"ContribPubblico"));
                                         }))
        return false;

    // 2. The minimum percentages.
    const QString consuntivo =
        sorgente == Sorgente::Definitive
            ? QStringLiteral(" FROM AziendeCorsi") + doveAttivita(id) + QStringLiteral(" AND StatoAvanzamento = 40")
            : QStringLiteral(" FROM AziendeCorsi40_Provvi") + doveAttivita(id);
    {
        LetturaQuote lettura(sorgente == Sorgente::Periodo
                                 ? righeStadio18(id, QStringLiteral("AzIpAddress, AzCodice, AzCompSubCodice, "
                                                                    "PercMinPrivato"))
                                 : QStringLiteral("SELECT AzIpAddress, AzCodice, AzCompSubCodice, PercMinPrivato") +
                                       consuntivo);
        lettura.perOgniRiga([&](const kl::Recordset& r) {
            if (QuotaConsuntivo* e = primoCorrispondente(v, id, r))
                e->PercMinPrivato = kl::CInt(r.field(u"PercMinPrivato"));
        });
    }

    // 3.-5. Approved amounts, activity type, realised items.
    const double PbI = importoApprovato(id, "N");
    const double PrI = importoApprovato(id, "S");
    const QString tipo = kl::CStr(valoreSomma(QStringLiteral("SELECT TipoAttivita FROM Corsi") + doveAttivita(id),
                                              QStringLiteral("TipoAttivita")));
    qint16 anno = 0;
    quint8 quadrimestre = 99;
    if (sorgente == Sorgente::Periodo) {
        anno = kl::CInt(kl::Variant(g_AnnoSolare));
        quadrimestre = g_QuadrimestreNum;
    } else {
        auto chiusura = snapshotAperto(g_dbKL5500, QStringLiteral("SELECT AnnoSolare FROM Val_Att_e_Ore") +
                                                       doveAttivita(id) + QStringLiteral(" AND Quadrimestre = 99"));
        anno = kl::CInt(chiusura->field(u"AnnoSolare"));  // no closing declaration: 3021
    }
    const double PbR = MaturatoVociRealizzate(id, anno, quadrimestre, tipo, QStringLiteral("N"));
    const double PrR = MaturatoVociRealizzate(id, anno, quadrimestre, tipo, QStringLiteral("S"));

    // 6.-8. Not-realised cuts and approved parts by the approved trainees.
    const double TaglioNRPb = nonNegativo(PbI - PbR);
    const double TaglioNRPr = nonNegativo(PrI - PrR);
    const qint32 TotAll18 =
        kl::CLng(valoreSomma(QStringLiteral("SELECT Sum(NumAllievi) AS TotAllievi FROM AziendeCorsi") +
                                 doveAttivita(id) + QStringLiteral(" AND StatoAvanzamento = 18"),
                             QStringLiteral("TotAllievi")));
    {
        LetturaQuote lettura(righeStadio18(id, QStringLiteral("AzIpAddress, AzCodice, AzCompSubCodice, NumAllievi")));
        lettura.perOgniRiga([&](const kl::Recordset& r) {
            QuotaConsuntivo* e = primoCorrispondente(v, id, r);
            if (!e) return;
            const qint32 allievi = kl::CLng(r.field(u"NumAllievi"));
            e->NumAllievi18 = allievi;
            e->TaglioNonRealizzatoPubblico = allievi * kl::divide(TaglioNRPb, TotAll18);
            e->TaglioNonRealizzatoPrivato = allievi * kl::divide(TaglioNRPr, TotAll18);
            e->QuotaApprovataPubblica = allievi * kl::divide(PbI, TotAll18);
            e->QuotaApprovataPrivata = allievi * kl::divide(PrI, TotAll18);
        });
    }

    // 9.-10. Maturato of the realised items and the cut for trainees lost.
    const auto maturato = [&](quint8 gruppo, quint8 spesa) {
        return CalcolaMaturatoPerTipo(id, anno, quadrimestre, gruppo, spesa, tipo);
    };
    const double MatPb = sommaVociDichiarate(id, anno, quadrimestre, QStringLiteral("N"), maturato);
    const double MatPr = sommaVociDichiarate(id, anno, quadrimestre, QStringLiteral("S"), maturato);
    double TaglioAllPb = nonNegativo(PbI - TaglioNRPb - MatPb);
    double TaglioAllPr = nonNegativo(PrI - TaglioNRPr - MatPr);

    // 11. The trainees each company still has.
    QString righeAllievi = QStringLiteral("SELECT AzIpAddress, AzCodice, AzCompSubCodice, NumAllievi") + consuntivo;
    if (sorgente == Sorgente::Periodo) {
        g_CriteriPeriodo = QStringLiteral(" AnnoSolare='") + g_AnnoSolare + QStringLiteral("' AND Quadrimestre=") +
                           n(g_QuadrimestreNum);
        righeAllievi = QStringLiteral(
                           "SELECT AzIpAddress, AzCodice, AzCompSubCodice, NumAllievi FROM "
                           "AziendeCorsiDichiarazioni_Provvi") +
                       doveAttivita(id) + QStringLiteral(" AND") + g_CriteriPeriodo;
    }
    {
        LetturaQuote lettura(righeAllievi);
        lettura.perOgniRiga([&](const kl::Recordset& r) {
            if (QuotaConsuntivo* e = primoCorrispondente(v, id, r)) e->NumAllievi40 = kl::CLng(r.field(u"NumAllievi"));
        });
    }

    // 12.-13. Drop-outs and trainees lost.
    double UscitePb = 0;
    double UscitePr = 0;
    for (const QuotaConsuntivo& e : v) {
        if (e.NumAllievi40 != 0) continue;
        UscitePb = UscitePb + (e.QuotaApprovataPubblica - e.TaglioNonRealizzatoPubblico);
        UscitePr = UscitePr + (e.QuotaApprovataPrivata - e.TaglioNonRealizzatoPrivato);
    }
    TaglioAllPb = nonNegativo(TaglioAllPb - UscitePb);
    TaglioAllPr = nonNegativo(TaglioAllPr - UscitePr);
    qint64 AllieviPersi = 0;
    for (const QuotaConsuntivo& e : v)
        if (e.NumAllievi40 != 0) AllieviPersi += qint64(e.NumAllievi18) - e.NumAllievi40;

    // 14.-18. Trainee cut, net parts, minimum percentage, cap, rounding.
    for (QuotaConsuntivo& e : v) {
        if (e.NumAllievi40 != 0 && AllieviPersi != 0) {
            const double persi = double(qint64(e.NumAllievi18) - e.NumAllievi40);
            e.TaglioAllieviPubblico = TaglioAllPb / double(AllieviPersi) * persi;
            e.TaglioAllieviPrivato = TaglioAllPr / double(AllieviPersi) * persi;
        }
    }
    for (QuotaConsuntivo& e : v) {
        if (e.NumAllievi40 != 0) {
            e.QuotaPubblicaNetta =
                nonNegativo(e.QuotaApprovataPubblica - e.TaglioNonRealizzatoPubblico - e.TaglioAllieviPubblico);
            e.QuotaPrivataNetta =
                nonNegativo(e.QuotaApprovataPrivata - e.TaglioNonRealizzatoPrivato - e.TaglioAllieviPrivato);
        } else {
            e.QuotaPubblicaNetta = 0;
            e.QuotaPrivataNetta = 0;
        }
    }
    for (QuotaConsuntivo& e : v) {
        const double p = e.PercMinPrivato;
        const double T = e.QuotaPrivataNetta + e.QuotaPubblicaNetta;
        if (T * p > e.QuotaPrivataNetta * 100) {
            const double M = T * p / 100;
            e.QuotaCofinanziamentoMaturata = M;
            e.QuotaPubblicaMaturata = nonNegativo(T - M);
        } else {
            e.QuotaPubblicaMaturata = e.QuotaPubblicaNetta;
            e.QuotaCofinanziamentoMaturata = e.QuotaPrivataNetta;
        }
    }
    for (QuotaConsuntivo& e : v)
        if (e.QuotaPubblicaMaturata > e.ContribPubblico18) e.QuotaPubblicaMaturata = e.ContribPubblico18;
    for (QuotaConsuntivo& e : v) {
        e.QuotaPubblicaMaturata = kl::roundHalfEven(e.QuotaPubblicaMaturata, 2);
        e.QuotaCofinanziamentoMaturata = kl::roundHalfEven(e.QuotaCofinanziamentoMaturata, 2);
    }
    return true;
}

bool calcolaConErrori(qint32 id, Sorgente sorgente) {
    return eseguiCalcolo(
        id, PercorsoErrore{Fase::Consuntivo, false}, [&] { return calcola(id, sorgente); },
        [] { moduloQuote().VettQuoteConsuntivo.clear(); });
}

}  // namespace consuntivo_shares_detail

bool CalcoloQuoteConsuntivoChiusura(qint32 IdAttivita, const QString& TabelleDefinitive) {
    return consuntivo_shares_detail::calcolaConErrori(IdAttivita,
                                                      TabelleDefinitive == QLatin1String("S")
                                                          ? consuntivo_shares_detail::Sorgente::Definitive
                                                          : consuntivo_shares_detail::Sorgente::Provvisorie);
}

bool CalcoloQuoteConsuntivoPeriodo(qint32 IdAttivita) {
    return consuntivo_shares_detail::calcolaConErrori(IdAttivita, consuntivo_shares_detail::Sorgente::Periodo);
}
