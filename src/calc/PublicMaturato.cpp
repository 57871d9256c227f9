#include "calc/PublicMaturato.h"

#include "calc/MaturatoDispatch.h"
#include "core/LocalReads.h"
#include "platform/base/AppError.h"
#include "platform/base/ToldError.h"
#include "platform/base/VbConvert.h"
#include "platform/base/VbFormat.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/RunMode.h"

namespace public_maturato_detail {

// The sum of the per-item maturati; `annoSolare` < 0: the closing period of
// any year, each item asked with year 0.
double somma(qint32 idAttivita, int annoSolare, int quadrimestre) {
    const bool chiusura = annoSolare < 0;
    QString sql = QStringLiteral(
                      "SELECT A.Cod_Gruppo, A.Cod_Spesa, B.TipoAttivita FROM ((Qry_Val_Att_e_Ore AS A INNER JOIN "
                      "Corsi AS B ON A.IdAttivita = B.IdAttivita) INNER JOIN Corsi_Spese_Approvate AS C ON "
                      "(A.IdAttivita = C.IdAttivita) AND (A.Cod_Gruppo = C.Cod_Gruppo) AND (A.Cod_Spesa = "
                      "C.Cod_Spesa)) INNER JOIN Centri_di_Costo AS D ON D.Cod_Gruppo = A.Cod_Gruppo WHERE "
                      "C.StatoAvanzamentoSpesa = 18 AND D.Concorre_Fonti <> 'S' AND A.IdAttivita = ") +
                  QString::number(idAttivita) + QStringLiteral(" AND A.Quadrimestre = ") +
                  QString::number(quadrimestre);
    if (!chiusura) sql += QStringLiteral(" AND A.AnnoSolare = ") + QString::number(annoSolare);
    const auto rs = snapshotLocale(sql + QStringLiteral(" ORDER BY A.AnnoSolare, A.Cod_Gruppo, A.Cod_Spesa"));
    double totale = 0;
    for (; !rs->eof(); rs->moveNext())
        totale += CalcolaMaturatoPerTipo(idAttivita, chiusura ? 0 : annoSolare, quadrimestre,
                                         kl::CLng(rs->field(u"Cod_Gruppo")), kl::CLng(rs->field(u"Cod_Spesa")),
                                         kl::CStr(rs->field(u"TipoAttivita")));
    rs->close();
    return totale;
}

void erroreMaturatoPubblico(const kl::AppError& e) {
    // An item's failure has been told by the item, naming it.
    if (kl::alreadyTold(e)) return;
    kl::MsgBox(QStringLiteral("Maturato pubblico (CaricaMaturatoQ) - ") + QString::number(e.number()) +
                   QStringLiteral(" - ") + e.description(),
               kl::vbCritical, QStringLiteral("Contattare il V.M.T."));
}

}  // namespace public_maturato_detail

using namespace public_maturato_detail;

double CalcolaMaturatoPubblico(qint32 IdAttivita, int AnnoSolare, int Quadrimestre) {
    try {
        return somma(IdAttivita, AnnoSolare, Quadrimestre);
    } catch (const kl::AppError& e) {
        erroreMaturatoPubblico(e);
        throw;
    }
}

double CalcolaMaturatoPubblicoChiusura(qint32 IdAttivita) {
    try {
        return somma(IdAttivita, -1, 99);
    } catch (const kl::AppError& e) {
        erroreMaturatoPubblico(e);
        throw;
    }
}

double CalcolaMaturatoPubblicoChiusura580(qint32 IdAttivita) {
    try {
        // Cents as the formatted amount shows them (halves away from zero on
        // the decimal figure), read back as a number.
        return kl::CDbl(kl::Variant(
            kl::Format(kl::Variant::fromDouble(somma(IdAttivita, -1, 99)), QStringLiteral("###,###,##0.00"))));
    } catch (const kl::AppError& e) {
        if (g_ModoEsecuzione == QLatin1String("DEBUG")) erroreMaturatoPubblico(e);
        throw;
    }
}

double TotaleApprovatoPubblico(qint32 IdAttivita) {
    return kl::CDbl(
        primoValore(QStringLiteral(
                        "SELECT Sum(A.TotEuro) AS Somma FROM Corsi_Spese_Approvate AS A INNER JOIN Centri_di_Costo "
                        "AS CC ON A.Cod_Gruppo = CC.Cod_Gruppo WHERE CC.Concorre_Calcolo = 'S' AND CC.Concorre_Fonti "
                        "= 'N' AND A.IdAttivita = ") +
                        QString::number(IdAttivita),
                    QStringLiteral("Somma")));
}
