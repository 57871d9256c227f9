#include "calc/CharacteristicDeductions.h"

#include "core/ClientCompanyPredicates.h"
#include "core/FieldProcedures.h"
#include "core/Globals.h"
#include "core/LocalReads.h"
#include "core/SqlLiterals.h"
#include "platform/base/AppError.h"
#include "platform/base/VbConvert.h"
#include "platform/base/VbFormat.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Dialogs.h"

#include <functional>

namespace characteristic_deductions_detail {

const QString kNonDeterminabileCaratteristiche = QStringLiteral("NON DETERMINABILE");

template <typename T>
T intrappola(const QString& prefisso, T fallito, const std::function<T()>& passo) {
    try {
        return passo();
    } catch (const kl::AppError& e) {
        kl::MsgBox(prefisso + e.numberAndDescription(), kl::vbCritical, QStringLiteral("ERRORE"));
        return fallito;
    }
}

// The validated characteristics of the current activity paired with their
// deduction rows of the dossier's province or general ones.
std::unique_ptr<kl::Recordset> coppieAttivita(const QString& altro = QString()) {
    return snapshotLocale(
        QStringLiteral("SELECT C.RispostaCertificata, D.PercDecurtazione FROM Caratteristiche AS C LEFT JOIN "
                       "CaratteristicheDecurtazioni AS D ON (C.CodCaratteristica = D.CodCaratteristica AND C.AnnGest "
                       "= D.AnnGest AND C.CodDiret = D.CodDiret AND C.CodArgomento = D.CodArgomento) WHERE "
                       "C.CodDiret = ") +
        QString::number(g_CodDiret) + QStringLiteral(" AND C.NumPratica = ") + sqlTesto(g_NumPratica) +
        QStringLiteral(" AND C.AnnGest = ") + sqlTesto(g_AnnGest) + QStringLiteral(" AND C.IdAttivita = ") +
        QString::number(g_IdAttivita) + QStringLiteral(" AND C.RispostaValidata = 'S' AND (D.SigProv = ") +
        sqlTesto(g_ProvPratica) + QStringLiteral(" OR D.SigProv Is Null)") + altro);
}

bool gestioneCommittentiIncompleta() {
    return g_IdAttivita != 0 &&
           AttivitaGestisceCommittenti(g_CodDiret, kl::CInt(kl::Variant(g_AnnGest)), g_IdAttivita) &&
           !CommittentiGestitiRicon();
}

}  // namespace characteristic_deductions_detail

using namespace characteristic_deductions_detail;

QString testoImporto(double importo) { return kl::Format(kl::Variant(importo), QStringLiteral("#,##0.00")); }

bool leggiImporto(const QString& testo, double* importo) {
    const kl::Variant v(testo);
    if (testo.trimmed().isEmpty() || !kl::IsNumeric(v)) return false;
    *importo = kl::CDbl(v);
    return true;
}

double CoefficienteDecurtazioneCaratteristiche(qint32 IdAttivita) {
    const auto rs = snapshotLocale(
        QStringLiteral("SELECT D.PercDecurtazione FROM Caratteristiche AS C INNER JOIN CaratteristicheDecurtazioni AS "
                       "D ON (C.CodCaratteristica = D.CodCaratteristica AND C.CodArgomento = D.CodArgomento) WHERE "
                       "C.IdAttivita = ") +
        QString::number(IdAttivita) + QStringLiteral(" AND C.RispostaCertificata = 'N' AND D.SigProv = ") +
        sqlTesto(g_ProvPratica) + QStringLiteral(" AND D.CodDiret = ") + QString::number(g_CodDiret) +
        QStringLiteral(" AND D.AnnGest = ") + sqlTesto(g_AnnGest) + QStringLiteral(" AND D.PercDecurtazione > 0"));
    double coefficiente = 1;
    for (; !rs->eof(); rs->moveNext()) coefficiente = coefficiente * kl::CDbl(rs->field(u"PercDecurtazione")) / 100;
    rs->close();
    return coefficiente;
}

bool CompilazioneRispCert() {
    return intrappola<bool>(QStringLiteral("Errore in Form.DatiVerbale::CompilazioneRispCert :"), false, [] {
        if (g_IdAttivita == 0) return false;
        const auto rs = coppieAttivita();
        for (; !rs->eof(); rs->moveNext())
            if (CampoInStringa(rs->field(u"RispostaCertificata"), QStringLiteral("str")).isEmpty()) return false;
        return true;
    });
}

std::optional<bool> DecurtazioneCaratteristiche() {
    return intrappola<std::optional<bool>>(QStringLiteral("Errore in DecurtazioneCaratteristiche :"), std::nullopt, [] {
        return contaRighe(QStringLiteral(
                              "SELECT C.IdAttivita FROM (Caratteristiche AS C INNER JOIN Corsi AS K ON C.IdAttivita = "
                              "K.IdAttivita) INNER JOIN CaratteristicheDecurtazioni AS D ON (C.CodCaratteristica = "
                              "D.CodCaratteristica AND C.CodArgomento = D.CodArgomento AND D.SigProv = K.Prov_Pratica) "
                              "WHERE C.NumPratica = ") +
                          sqlTesto(g_NumPratica) +
                          QStringLiteral(" AND C.RispostaValidata = 'S' AND C.RispostaCertificata = 'N' AND "
                                         "D.PercDecurtazione > 0")) > 0;
    });
}

bool CommittentiGestitiRicon() {
    return intrappola<bool>(QStringLiteral("Errore in Form.DatiVerbale::CommittentiGestitiRicon :"), false, [] {
        const auto rs = snapshotLocale(QStringLiteral("SELECT CommittentiGestitiRicon FROM Corsi WHERE IdAttivita = ") +
                                       QString::number(g_IdAttivita));
        return !rs->eof() && valoreS(rs->field(u"CommittentiGestitiRicon"));
    });
}

QString RicavaQuotaPubblica() {
    return intrappola<QString>(QStringLiteral("Errore in Form.DatiVerbale::RicavaQuotaPubblica :"), QString(), [] {
        if (g_IdAttivita == 0) return QString();
        const QString id = QString::number(g_IdAttivita);
        QString sql;
        if (AttivitaGestisceCommittenti(g_CodDiret, kl::CInt(kl::Variant(g_AnnGest)), g_IdAttivita)) {
            if (!CommittentiGestitiRicon()) return kNonDeterminabileCaratteristiche;
            sql = QStringLiteral(
                      "SELECT Sum(ContribPubblico) AS Quota FROM AziendeCorsi WHERE StatoAvanzamento = 60 "
                      "AND IdAttivita = ") +
                  id;
        } else {
            sql = QStringLiteral(
                      "SELECT Sum(R.Totale_Spesa_Euro) AS Quota FROM Riconosciuti AS R INNER JOIN Corsi AS "
                      "K ON R.IdAttivita = K.IdAttivita WHERE R.IdAttivita = ") +
                  id +
                  QStringLiteral(
                      " AND R.Cod_Gruppo_M IN (SELECT Cod_Gruppo FROM Centri_Di_Costo WHERE "
                      "Concorre_Fonti = 'N') AND K.GrupOpe = ") +
                  sqlTesto(g_GrupOpe) + QStringLiteral(" AND K.Operatore = ") + QString::number(g_Operatore) +
                  QStringLiteral(" AND K.AnnGest = ") + sqlTesto(g_AnnGest) + QStringLiteral(" AND K.NumPratica = ") +
                  sqlTesto(g_NumPratica);
        }
        const auto rs = snapshotLocale(sql);
        if (rs->eof()) return kNonDeterminabileCaratteristiche;
        const kl::Variant quota = rs->field(u"Quota");
        return quota.isNull() ? QStringLiteral("0") : testoImporto(kl::CDbl(quota));
    });
}

QString RicavaDecurtazioniCaratteristiche() {
    return intrappola<QString>(QStringLiteral("Errore in Form.DatiVerbale::RicavaDecurtazioniCaratteristiche :"),
                               QString(), [] {
                                   if (!CompilazioneRispCert()) return kNonDeterminabileCaratteristiche;
                                   if (gestioneCommittentiIncompleta()) return kNonDeterminabileCaratteristiche;
                                   const auto rs = coppieAttivita(QStringLiteral(" AND C.RispostaCertificata = 'N'"));
                                   double prodotto = 1;
                                   for (; !rs->eof(); rs->moveNext())
                                       if (!rs->field(u"PercDecurtazione").isNull())
                                           prodotto = prodotto * kl::CDbl(rs->field(u"PercDecurtazione")) / 100;
                                   rs->close();
                                   const double quota = kl::CDbl(kl::Variant(RicavaQuotaPubblica()));
                                   return testoImporto(quota - quota * prodotto);
                               });
}
