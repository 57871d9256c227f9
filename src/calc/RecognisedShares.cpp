#include "calc/RecognisedShares.h"

#include "calc/ClientCompanyShareSupport.h"
#include "core/DatabaseHandles.h"
#include "core/Globals.h"
#include "core/SqlLiterals.h"
#include "platform/base/AppError.h"
#include "platform/base/VbArithmetic.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Database.h"

#include <cmath>

using namespace share_support;

namespace recognised_shares_detail {

enum class Riferimento { Consuntivo, Rideterminato };

// The tables of the mode: suffix "" for "S", "_Provvi" for "N"; any other
// mode is an invalid call (5).
bool definitive(const QString& modo) {
    if (modo == QLatin1String("S")) return true;
    if (modo == QLatin1String("N")) return false;
    kl::raiseError(kl::err::InvalidProcedureCall);
}

QString sorgenteStadio60(qint32 id, bool def) {
    return def ? QStringLiteral(" FROM AziendeCorsi") + doveAttivita(id) + QStringLiteral(" AND StatoAvanzamento = 60")
               : QStringLiteral(" FROM AziendeCorsi60_Provvi") + doveAttivita(id);
}

// Recognised spending of the macro-items that count and are not
// co-financing-only, on the activity-level table or a company's rows.
QString spesaRiconosciuta(const QString& tabella, qint32 id) {
    return QStringLiteral("SELECT Sum(R.TotaleSpesa) AS Totale FROM (") + tabella +
           QStringLiteral(
               " AS R INNER JOIN Centri_di_Costo_Spese AS S ON (R.Cod_Gruppo_M = S.Cod_Gruppo AND "
               "R.Cod_Spesa_M = S.Cod_Spesa)) INNER JOIN Centri_di_Costo AS G ON S.Cod_Gruppo = "
               "G.Cod_Gruppo WHERE R.IdAttivita = ") +
           QString::number(id) + QStringLiteral(" AND S.SoloCofinanziamento = 'N' AND G.Concorre_Calcolo = 'S'");
}

double vuotoZero(const kl::Variant& v) { return v.isNull() ? 0 : kl::CDbl(v); }

void leggiRiferimenti(std::vector<QuotaConsuntivo>& v, qint32 id, Riferimento riferimento, bool def,
                      const QString& tabellaRiferimento) {
    QString sql;
    QString pubblica = QStringLiteral("ContribPubblico");
    QString privata = QStringLiteral("ContribPrivato");
    if (riferimento == Riferimento::Rideterminato) {
        sql = QStringLiteral(" FROM AziendeCorsiDichiarazioni") + doveAttivita(id) +
              QStringLiteral(" AND Quadrimestre = 60");
    } else if (def) {
        sql = QStringLiteral(" FROM AziendeCorsi") + doveAttivita(id) + QStringLiteral(" AND StatoAvanzamento = 40");
    } else {
        sql = QStringLiteral(" FROM ") + tabellaRiferimento + doveAttivita(id);
        pubblica = QStringLiteral("QuotaPubblicaMaturata");
        privata = QStringLiteral("QuotaCofinanziamentoMaturata");
    }
    auto rs = snapshotAperto(g_dbKL5500, QStringLiteral("SELECT AzIpAddress, AzCodice, AzCompSubCodice, ") + pubblica +
                                             QStringLiteral(", ") + privata + sql);
    for (; !rs->eof(); rs->moveNext())
        for (QuotaConsuntivo& e : v)
            if (corrisponde(e, id, *rs)) {
                e.QuotaPubblicaMaturata = kl::CDbl(rs->field(pubblica));
                e.QuotaCofinanziamentoMaturata = kl::CDbl(rs->field(privata));
            }
}

bool calcola(qint32 id, Riferimento riferimento, const QString& tabellaRiferimento, const QString& modo) {
    std::vector<QuotaConsuntivo>& v = moduloQuote().VettQuoteConsuntivo;

    // 1. The companies.
    if (!leggiAziende18(v, id, QString(), Fase::Riconosciuto)) return false;
    const bool def = definitive(modo);
    leggiRiferimenti(v, id, riferimento, def, tabellaRiferimento);

    // 2. Recognised company data: every element a row names; the last row wins.
    {
        LetturaQuote lettura(QStringLiteral("SELECT AzIpAddress, AzCodice, AzCompSubCodice, CofRedditoAllievi, "
                                            "AltroCof, PercMinPrivato, NumAllievi") +
                             sorgenteStadio60(id, def));
        lettura.perOgniRiga([&](const kl::Recordset& r) {
            for (QuotaConsuntivo& e : v) {
                if (!corrisponde(e, id, r)) continue;
                e.CofRedditoAllievi = vuotoZero(r.field(u"CofRedditoAllievi"));
                e.AltroCof = vuotoZero(r.field(u"AltroCof"));
                e.PercMinPrivato = kl::CInt(r.field(u"PercMinPrivato"));
                e.NumAllievi60 = kl::CLng(r.field(u"NumAllievi"));
            }
        });
    }

    // 3.-5. Activity-level spending, trainees, each company's spending.
    const QString suffisso = def ? QString() : QStringLiteral("_Provvi");
    const double A =
        sommaOZero(spesaRiconosciuta(QStringLiteral("RiconosciutiAttivita") + suffisso, id), QStringLiteral("Totale"));
    const qint32 N =
        kl::CLng(valoreSomma(QStringLiteral("SELECT Sum(NumAllievi) AS TotAllievi") + sorgenteStadio60(id, def),
                             QStringLiteral("TotAllievi")));
    for (QuotaConsuntivo& e : v) {
        const double B =
            sommaOZero(spesaRiconosciuta(QStringLiteral("RiconosciutiAzienda") + suffisso, id) +
                           QStringLiteral(" AND R.AzIpAddress = ") + sqlTesto(e.AzIpAddress) +
                           QStringLiteral(" AND R.AzCodice = ") + QString::number(e.AzCodice) +
                           QStringLiteral(" AND R.AzCompSubCodice = ") + QString::number(e.AzCompSubCodice),
                       QStringLiteral("Totale"));
        e.SpesaRiconosciutaAzienda = N != 0 ? A / N * e.NumAllievi60 + B : B;
    }

    // 6. Public and private shares before the percentage.
    for (QuotaConsuntivo& e : v) {
        e.CofinanziamentoAzienda = e.CofRedditoAllievi + e.AltroCof;
        e.QuotaCofinanziamentoRiconosciuta = e.CofinanziamentoAzienda;
        e.SpesaRiconosciutaPositiva = e.SpesaRiconosciutaAzienda >= 0 ? e.SpesaRiconosciutaAzienda : 0;
        e.QuotaPubblicaRiconosciuta = e.SpesaRiconosciutaPositiva;
        const double p = e.PercMinPrivato;
        e.QuotaPubblicaMassima = p == 0 ? 0 : (1 - p / 100) / (p / 100) * e.CofinanziamentoAzienda;
    }
    // 7. Minimum private percentage: the company's total is kept.
    for (QuotaConsuntivo& e : v) {
        const double T = e.QuotaPubblicaRiconosciuta + e.QuotaCofinanziamentoRiconosciuta;
        const double M = T * e.PercMinPrivato / 100;
        if (e.QuotaCofinanziamentoRiconosciuta < M) {
            const double D = M - e.QuotaCofinanziamentoRiconosciuta;
            e.QuotaCofinanziamentoRiconosciuta = M;
            e.QuotaPubblicaRiconosciuta = e.QuotaPubblicaRiconosciuta - D;
        }
    }
    // 8. Rounding.
    for (QuotaConsuntivo& e : v) {
        e.QuotaPubblicaRiconosciuta = kl::roundHalfEven(e.QuotaPubblicaRiconosciuta, 2);
        e.QuotaCofinanziamentoRiconosciuta = kl::roundHalfEven(e.QuotaCofinanziamentoRiconosciuta, 2);
    }
    // 9. Shares within two cents of each other become equal.
    for (QuotaConsuntivo& e : v)
        if (std::fabs(e.QuotaCofinanziamentoRiconosciuta - e.QuotaPubblicaRiconosciuta) <= 0.02)
            e.QuotaPubblicaRiconosciuta = e.QuotaCofinanziamentoRiconosciuta;
    return true;
}

bool conErrori(qint32 id, Riferimento riferimento, const QString& tabellaRiferimento, const QString& modo) {
    return eseguiCalcolo(
        id, PercorsoErrore{Fase::Riconosciuto, true},
        [&] { return calcola(id, riferimento, tabellaRiferimento, modo); },
        [] { moduloQuote().VettQuoteConsuntivo.clear(); });
}

}  // namespace recognised_shares_detail

bool CalcoloQuoteRiconosciutoDaConsuntivo(qint32 IdAttivita, const QString& TabellaRiferimento,
                                          const QString& TabelleDefinitive) {
    return recognised_shares_detail::conErrori(IdAttivita, recognised_shares_detail::Riferimento::Consuntivo,
                                               TabellaRiferimento, TabelleDefinitive);
}

bool CalcoloQuoteRiconosciutoDaRideterminato(qint32 IdAttivita, const QString& TabellaRiferimento,
                                             const QString& TabelleDefinitive) {
    return recognised_shares_detail::conErrori(IdAttivita, recognised_shares_detail::Riferimento::Rideterminato,
                                               TabellaRiferimento, TabelleDefinitive);
}

bool QuadraturaCentesimoRiconosciuto(qint32 IdAttivita, const QString& TabelleDefinitive) {
    return eseguiCalcolo(
        IdAttivita, PercorsoErrore{Fase::Riconosciuto, true},
        [&] {
            const bool def = recognised_shares_detail::definitive(TabelleDefinitive);
            const QString attivita = doveAttivita(IdAttivita);
            const double R = kl::CDbl(valoreSomma(QStringLiteral("SELECT Sum(TotaleSpesa) AS Totale FROM "
                                                                 "RiconosciutiAttivita") +
                                                      (def ? QString() : QStringLiteral("_Provvi")) + attivita,
                                                  QStringLiteral("Totale")));
            const double C = kl::CDbl(valoreSomma(QStringLiteral("SELECT Sum(CofRedditoAllievi) AS Totale") +
                                                      recognised_shares_detail::sorgenteStadio60(IdAttivita, def),
                                                  QStringLiteral("Totale")));
            const double E = R + C;
            const double Q = kl::CDbl(valoreSomma(QStringLiteral("SELECT Sum(QuotaPubblicaRiconosciuta + "
                                                                 "QuotaCofinanziamentoRiconosciuta) AS Totale FROM "
                                                                 "QuotePubblichePrivate60") +
                                                      attivita,
                                                  QStringLiteral("Totale")));
            if (kl::roundHalfEven(std::fabs(E - Q), 2) == 0.01)
                AssegnaDifferenzaCentesimo(kl::roundHalfEven(E - Q, 2), IdAttivita);
            return true;
        },
        [] {});
}

void AssegnaDifferenzaCentesimo(double Differenza, qint32 IdAttivita) {
    auto rs = databaseAperto(g_dbKL5500)
                  .openRecordset(QStringLiteral("SELECT * FROM QuotePubblichePrivate60") + doveAttivita(IdAttivita) +
                                     QStringLiteral(" ORDER BY QuotaCofinanziamentoRiconosciuta"),
                                 kl::RecordsetType::Dynaset);
    if (!rs->eof()) {
        rs->moveLast();
        rs->edit();
        rs->setField(u"QuotaCofinanziamentoRiconosciuta",
                     kl::Variant(kl::CDbl(rs->field(u"QuotaCofinanziamentoRiconosciuta")) + Differenza));
        rs->update();
    }
    rs->close();
}
