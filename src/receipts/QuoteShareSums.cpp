#include "receipts/QuoteShareSums.h"

#include "core/DatabaseHandles.h"
#include "core/FieldProcedures.h"
#include "core/Globals.h"
#include "core/MergedCourses.h"
#include "core/MessageLines.h"
#include "core/ReceiptsConnection.h"
#include "core/SqlLiterals.h"
#include "platform/base/AppError.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Database.h"
#include "platform/ui/Dialogs.h"
#include "receipts/QuoteSharePredicates.h"
#include "receipts/QuoteShareSumsDetail.h"

namespace quote_share_sums {

namespace {

const QString kRiconosciuto = QStringLiteral("RiconosciutoQuotaParte");
const QString kConsuntivo = QStringLiteral("QuotaParteEuro");

kl::Variant primoValore(const QString& sql, const kl::Parameters& valori = {}) {
    const auto rs = databaseAperto(g_cnVX7310).openRecordset(sql, kl::RecordsetType::Snapshot, 0, valori);
    const kl::Variant valore = rs->eof() ? kl::Variant::null() : rs->field(0);
    rs->close();
    return valore;
}

QString sommaPagateSql(const QString& importo, Attivita attivita, const QString& filtroExtra, bool noteCredito) {
    const QString join = QStringLiteral(
        "GiustifCorsi INNER JOIN ElencoGiustif ON (GiustifCorsi.ProgrGiustificativo = "
        "ElencoGiustif.ProgrGiustificativo) AND (GiustifCorsi.AnnualitaCIF = ElencoGiustif.AnnualitaCif)");
    // The activity is bound (sommePagate), so that one text serves every
    // activity and is prepared once.
    const QString n = QStringLiteral("[pIdAttivita]");
    QString da = join;
    QString chi;
    switch (attivita) {
    case Attivita::Sola: chi = QStringLiteral("GiustifCorsi.IdAttivita = ") + n; break;
    case Attivita::ConGruppo:
        da = QLatin1Char('(') + join +
             QStringLiteral(") INNER JOIN Corsi ON GiustifCorsi.IdAttivita = Corsi.IdAttivita");
        chi = QStringLiteral("(Corsi.IdAttivita = ") + n + QStringLiteral(" OR Corsi.IdCorsoPrincipale = ") + n +
              QLatin1Char(')');
        break;
    case Attivita::GruppoCorsi:
        chi = QStringLiteral("GiustifCorsi.IdAttivita IN (SELECT IdAttivita FROM Corsi WHERE IdCorsoPrincipale = ") +
              n + QLatin1Char(')');
        break;
    }
    QString sql = QStringLiteral("PARAMETERS [pIdAttivita] Long; SELECT Sum(GiustifCorsi.") + importo +
                  QStringLiteral(") AS ") + (noteCredito ? QStringLiteral("SommaQPmeno") : QStringLiteral("Somma")) +
                  QStringLiteral(" FROM ") + da +
                  QStringLiteral(" WHERE ElencoGiustif.DataQuietanza IS NOT NULL AND ") + chi +
                  (noteCredito ? QStringLiteral(" AND ElencoGiustif.TipoGiustif = 4")
                               : QStringLiteral(" AND (ElencoGiustif.TipoGiustif <> 4 OR ElencoGiustif.TipoGiustif "
                                                "IS NULL)"));
    if (!filtroExtra.isEmpty()) sql += QStringLiteral(" AND ") + filtroExtra;
    return sql;
}

double riconosciuto(Attivita attivita, qint32 id, const QString& filtroExtra = QString()) {
    return nettoPagato(sommePagate(kRiconosciuto, attivita, id, filtroExtra));
}

Attivita gruppoSeRegola(qint32 id) { return regolaGruppo(id) ? Attivita::GruppoCorsi : Attivita::Sola; }

// A QryRiepilogo net sum as text; `gruppo` applies the group rule, asked
// again for the credit-note query.
QString sommaRiepilogo(const QString& importo, bool gruppo, qint32 id, const QString& filtroExtra = QString()) {
    const auto query = [&](bool noteCredito) {
        const bool corsi = gruppo && regolaGruppo(id);
        QString sql = QStringLiteral("SELECT Sum(") + importo + QStringLiteral(") AS ") +
                      (noteCredito ? QStringLiteral("SommaQQPPNoteAcc") : QStringLiteral("SommaQQPP")) +
                      QStringLiteral(" FROM QryRiepilogo WHERE ") +
                      (corsi ? QStringLiteral("IdAttivita IN (SELECT IdAttivita FROM Corsi WHERE IdCorsoPrincipale = ")
                             : QStringLiteral("(IdAttivita = ")) +
                      QString::number(id) +
                      (noteCredito ? QStringLiteral(") AND TipoGiustif = 4")
                                   : QStringLiteral(") AND (TipoGiustif <> 4 OR TipoGiustif IS NULL)"));
        if (!filtroExtra.isEmpty()) sql += QStringLiteral(" AND ") + filtroExtra;
        return sql;
    };
    double valore = CampoInNumero(primoValore(query(false)));
    const kl::Variant note = primoValore(query(true));
    if (!note.isNull()) valore -= kl::CDbl(note);
    return kl::CStr(kl::Variant(valore));
}

QString filtroVoce(const QString& voce) { return QStringLiteral("CodVoceSpesa = ") + sqlTesto(voce); }

double totaleRiconosciuto(const QString& filtro) {
    try {
        ApriConnessioneVX7310(QStringLiteral("MULTIUTENZA"));
        const double totale =
            CampoInNumero(primoValore(QStringLiteral("SELECT Sum(RiconosciutoQuotaParte) AS TotRiconQQPP FROM "
                                                     "QryRiepilogo WHERE DataQuietanza IS NOT NULL AND ") +
                                      filtro));
        ChiudiConnessioneVX7310();
        return totale;
    } catch (const kl::AppError&) {
        // The connection this total opened is not left open behind it.
        ChiudiConnessioneVX7310();
        AvvisoTotaleRiconosciutoNonCalcolato();
        return 0;
    }
}

}  // namespace

bool regolaGruppo(qint32 IdAttivita) {
    const bool l2 = AttivitaConAccorpatiDaConsiderare(IdAttivita);
    const bool dir13 = CorsoPrincipaleConAccorpati(IdAttivita);
    return l2 || dir13;
}

PartiSomma sommePagate(const QString& importo, Attivita attivita, qint32 IdAttivita, const QString& filtroExtra) {
    PartiSomma parti;
    const kl::Parameters attivitaBound{{QStringLiteral("pIdAttivita"), kl::Variant(double(IdAttivita))}};
    parti.normali = primoValore(sommaPagateSql(importo, attivita, filtroExtra, false), attivitaBound);
    parti.noteCredito = parti.normali.isNull()
                            ? kl::Variant::null()
                            : primoValore(sommaPagateSql(importo, attivita, filtroExtra, true), attivitaBound);
    return parti;
}

double nettoPagato(const PartiSomma& parti, bool arrotonda) {
    if (parti.normali.isNull()) return 0;
    const auto valore = [arrotonda](const kl::Variant& v) {
        const double d = kl::CDbl(v);
        return arrotonda ? kl::roundHalfEven(d, 2) : d;
    };
    double somma = valore(parti.normali);
    if (!parti.noteCredito.isNull()) somma -= valore(parti.noteCredito);
    return somma;
}

}  // namespace quote_share_sums

using quote_share_sums::Attivita;

double QuotePagateNette(qint32 IdAttivita, AmbitoQuotePagate ambito) {
    return quote_share_sums::nettoPagato(
        quote_share_sums::sommePagate(quote_share_sums::kConsuntivo,
                                      ambito == AmbitoQuotePagate::PrincipaleConAccorpati ? Attivita::ConGruppo
                                                                                          : Attivita::Sola,
                                      IdAttivita));
}

double SommaRiconosciutoQuoteParte(qint32 IdAttivita) {
    return quote_share_sums::riconosciuto(g_StrutturaProgetto == QLatin1String("S") ? Attivita::Sola
                                                                                    : Attivita::ConGruppo,
                                          IdAttivita);
}

double SommaRiconosciutoQuotePartePrincipale(qint32 IdAttivita) {
    return quote_share_sums::riconosciuto(Attivita::ConGruppo, IdAttivita);
}

double SommaRiconosciutoQuoteDelegate(qint32 IdAttivita) {
    return quote_share_sums::riconosciuto(quote_share_sums::gruppoSeRegola(IdAttivita), IdAttivita,
                                          QStringLiteral("GiustifCorsi.QPdelegata = 'S'"));
}

double SommaRiconosciutoQuoteDelegateCorso(qint32 IdAttivita) {
    return quote_share_sums::riconosciuto(Attivita::GruppoCorsi, IdAttivita,
                                          QStringLiteral("GiustifCorsi.QPdelegata = 'S'"));
}

double SommaRiconosciutoSenzaVociEQ(qint32 IdAttivita) {
    return quote_share_sums::riconosciuto(Attivita::Sola, IdAttivita,
                                          QStringLiteral("GiustifCorsi.CodVoceSpesa NOT IN ('e', 'q')"));
}

double SommaRiconosciutoVociEQ(qint32 IdAttivita) {
    return quote_share_sums::riconosciuto(quote_share_sums::gruppoSeRegola(IdAttivita), IdAttivita,
                                          QStringLiteral("GiustifCorsi.CodVoceSpesa IN ('e', 'q')"));
}

QString SommaQuoteVoceSottovoce(qint32 IdAttivita, const QString& CodVoceSpesa, quint8 CodSottoVoceSpesa) {
    return quote_share_sums::sommaRiepilogo(quote_share_sums::kRiconosciuto, true, IdAttivita,
                                            quote_share_sums::filtroVoce(CodVoceSpesa) +
                                                QStringLiteral(" AND CodSottoVoceSpesa = ") +
                                                QString::number(CodSottoVoceSpesa));
}

QString SommaQuoteVoce(qint32 IdAttivita, const QString& CodVoceSpesa) {
    return quote_share_sums::sommaRiepilogo(quote_share_sums::kRiconosciuto, true, IdAttivita,
                                            quote_share_sums::filtroVoce(CodVoceSpesa));
}

QString SommaQuoteVoceConsuntivo(qint32 IdAttivita, const QString& CodVoceSpesa) {
    return quote_share_sums::sommaRiepilogo(quote_share_sums::kConsuntivo, false, IdAttivita,
                                            quote_share_sums::filtroVoce(CodVoceSpesa));
}

QString SommaQuoteAttivita(qint32 IdAttivita) {
    return quote_share_sums::sommaRiepilogo(quote_share_sums::kRiconosciuto, false, IdAttivita);
}

QString SommaQuoteAttivitaConsuntivo(qint32 IdAttivita) {
    return quote_share_sums::sommaRiepilogo(quote_share_sums::kConsuntivo, false, IdAttivita);
}

void AvvisoTotaleRiconosciutoNonCalcolato() {
    kl::MsgBox(QStringLiteral("Non è stato possibile calcolare l'importo riconosciuto delle quote parte "
                              "sull'attività selezionata.") +
               kACapo +
               QStringLiteral("Verificare che la base dati di VX7310 sia accessibile utilzzando la funzione "
                              "''VX7310 TenutaDocum.mdb'' presente nel menu' principale"));
}

double TotaleRiconosciutoQQPP(qint32 IdAttivita) {
    const QString n = QString::number(IdAttivita);
    const bool principale = CorsoPrincipaleConAccorpati(IdAttivita) || g_CodDiret == 1;
    return quote_share_sums::totaleRiconosciuto(
        (principale ? QStringLiteral("IdCorsoPrincipale = ") : QStringLiteral("IdAttivita = ")) + n);
}

double TotaleRiconosciutoQQPPCorsoPrincipale(qint32 IdAttivita) {
    return quote_share_sums::totaleRiconosciuto(QStringLiteral("IdCorsoPrincipale = ") + QString::number(IdAttivita));
}
