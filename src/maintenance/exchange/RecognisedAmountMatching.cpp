#include "maintenance/exchange/RecognisedAmountMatching.h"

#include "core/FieldProcedures.h"
#include "platform/base/VbFormat.h"
#include "platform/db/Database.h"

namespace {

const QString kCif = QStringLiteral("'000000'");

QString euro(const kl::Variant& importo) {
    return importo.isNull() ? QStringLiteral("nessuno") : kl::Format(importo, QStringLiteral("###,###,##0.00"));
}

// One row of QQPPimportazione as the lists show it.
QString descrizione(const kl::Recordset& riga) {
    const auto testo = [&](const char* campo) {
        return CampoInStringa(riga.field(QLatin1String(campo)), QStringLiteral("str"));
    };
    return QStringLiteral("Giustificativo ") + testo("ProgrGiustificativo") + QLatin1Char('-') + testo("CodVoceSpesa") +
           testo("CodSottoVoceSpesa") + QStringLiteral(" \"") + testo("Descr") + QStringLiteral("\", attività ") +
           testo("ProgrAttivita") + QStringLiteral(" \"") + testo("DenCorso") + QStringLiteral("\", codice fiscale ") +
           testo("PartnerCodFiscale") + QStringLiteral(": riconosciuto ") + euro(riga.field("RiconosciutoQuotaParte")) +
           QStringLiteral(", quota parte ") + euro(riga.field("QuotaParteEuro"));
}

QStringList descrizioni(kl::Database& vx7310, const QString& condizione) {
    QStringList righe;
    auto rs = vx7310.openRecordset(QStringLiteral("SELECT * FROM QQPPimportazione WHERE ") + condizione +
                                       QStringLiteral(" ORDER BY Descr, Data, NumFattura, Riferimento"),
                                   kl::RecordsetType::Snapshot);
    for (; !rs->eof(); rs->moveNext()) righe << descrizione(*rs);
    return righe;
}

// Text columns compared with Null and the empty text as one.
QString ugualeTesto(const char* campo) {
    return QStringLiteral("Nz(QQPPimportazione.%1, '') = Nz(QQPPestrazione.%1, '')").arg(QLatin1String(campo));
}

}  // namespace

QStringList RimuoviRiconosciutiOltreQuota(kl::Database& vx7310) {
    const QString oltre = QStringLiteral("Round(RiconosciutoQuotaParte, 2) > Round(QuotaParteEuro, 2)");
    const QStringList righe = descrizioni(vx7310, oltre);
    vx7310.execute(QStringLiteral("DELETE * FROM QQPPimportazione WHERE ") + oltre, kl::FailOnError);
    return righe;
}

QStringList AbbinaQuoteParte(kl::Database& vx7310) {
    vx7310
        .execute(QStringLiteral("UPDATE QQPPimportazione INNER JOIN QQPPestrazione ON (") + ugualeTesto("DenCorso") +
                     QStringLiteral(") AND (") + ugualeTesto("ProgrAttivita") +
                     QStringLiteral(
                         ") AND (Round(QQPPimportazione.QuotaParteEuro, 2) = Round(QQPPestrazione.QuotaParteEuro, 2)) "
                         "AND (QQPPimportazione.ProgrGiustificativo = QQPPestrazione.ProgrGiustificativo) "
                         "AND (QQPPimportazione.CodSottoVoceSpesa = QQPPestrazione.CodSottoVoceSpesa) "
                         "AND (QQPPimportazione.CodVoceSpesa = QQPPestrazione.CodVoceSpesa) AND (") +
                     ugualeTesto("Descr") +
                     QStringLiteral(") SET QQPPimportazione.IdAttivita = QQPPestrazione.IdAttivita"),
                 kl::FailOnError);
    return descrizioni(vx7310, QStringLiteral("IdAttivita IS NULL AND ProgrGiustificativo <> ") + kCif);
}

void AggiornaRiconosciutoQuoteParte(kl::Database& vx7310) {
    vx7310.execute(QStringLiteral("UPDATE GiustifCorsi INNER JOIN QQPPimportazione ON "
                                  "(GiustifCorsi.ProgrGiustificativo = QQPPimportazione.ProgrGiustificativo) "
                                  "AND (GiustifCorsi.CodSottoVoceSpesa = QQPPimportazione.CodSottoVoceSpesa) "
                                  "AND (GiustifCorsi.CodVoceSpesa = QQPPimportazione.CodVoceSpesa) "
                                  "AND (GiustifCorsi.IdAttivita = QQPPimportazione.IdAttivita) "
                                  "SET GiustifCorsi.RiconosciutoQuotaParte = QQPPimportazione.RiconosciutoQuotaParte "
                                  "WHERE QQPPimportazione.ProgrGiustificativo <> ") +
                       kCif,
                   kl::FailOnError);
}
