#include "receipts/TraineeExpenseShares.h"

#include "core/DatabaseHandles.h"
#include "core/FieldProcedures.h"
#include "core/Globals.h"
#include "core/LocalReads.h"
#include "core/MergedCourses.h"
#include "core/MessageLines.h"
#include "core/SqlLiterals.h"
#include "platform/base/AppError.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"
#include "platform/ui/Dialogs.h"
#include "receipts/ConnectionScope.h"
#include "receipts/QuoteShareSums.h"

#include <QList>
#include <QStringList>
#include <optional>

namespace trainee_expense_shares {

// The total, or nothing after its message when it could not be read.
std::optional<double> totale(qint32 id, const QString& filtro) {
    try {
        const QString chi =
            CorsoPrincipaleConAccorpati(id) ? QStringLiteral("IdCorsoPrincipale = ") : QStringLiteral("IdAttivita = ");
        QString sql = QStringLiteral(
                          "SELECT Sum(RiconosciutoQuotaParte) AS TotRiconQQPP FROM QryRiepilogo WHERE "
                          "DataQuietanza IS NOT NULL AND ") +
                      chi + QString::number(id);
        if (!filtro.isEmpty()) sql += QStringLiteral(" AND ") + filtro;
        const auto rs = snapshotAperto(g_cnVX7310, sql);
        const double valore = rs->eof() ? 0 : CampoInNumero(rs->field(0));
        rs->close();
        return valore;
    } catch (const kl::AppError&) {
        AvvisoTotaleRiconosciutoNonCalcolato();
        return std::nullopt;
    }
}

const QString kRedditoAllievi = QStringLiteral("CodVoceSpesa = 'r' AND CodSottoVoceSpesa = 1");
const QString kCifForfait = QStringLiteral("ProgrGiustificativo = '000000'");

QString messaggioResiduo(qint32 id, double residuo) {
    return righeMessaggio(
        {QStringLiteral("Per l'attività ") + QString::number(id) +
             QStringLiteral(" gli importi riconosciuti delle quote parte della voce 'r' sono stati azzerati,"),
         QStringLiteral("ma non bastano a rientrare nel limite: mancano ancora euro ") +
             kl::CStr(kl::Variant(kl::roundHalfEven(residuo, 2))) + QLatin1Char('.'),
         QStringLiteral("Verificare gli importi riconosciuti delle quote parte dell'attività.")});
}

}  // namespace trainee_expense_shares

double RiconosciutoQQPPTotale(qint32 IdAttivita) {
    return trainee_expense_shares::totale(IdAttivita, QString()).value_or(0);
}

double RiconosciutoQQPPRedditoAllievi(qint32 IdAttivita) {
    return trainee_expense_shares::totale(IdAttivita, trainee_expense_shares::kRedditoAllievi).value_or(0);
}

double RiconosciutoQQPPCIFForfait(qint32 IdAttivita) {
    return trainee_expense_shares::totale(IdAttivita, trainee_expense_shares::kCifForfait).value_or(0);
}

double RiduciRiconosciutoRedditoAllievi(qint32 IdAttivita, double eccedenza) {
    kl::Database& vx = databaseAperto(g_cnVX7310);
    struct Quota {
        kl::Variant codice;
        double importo;
    };
    QList<Quota> quote;
    const auto rs = vx.openRecordset(QStringLiteral("SELECT CodGiustificativo, RiconosciutoQuotaParte FROM "
                                                    "GiustifCorsi WHERE IdAttivita = ") +
                                         QString::number(IdAttivita) +
                                         QStringLiteral(" AND CodVoceSpesa = 'r' ORDER BY RiconosciutoQuotaParte DESC"),
                                     kl::RecordsetType::Snapshot);
    for (; !rs->eof(); rs->moveNext()) quote.append({rs->field(0), CampoInNumero(rs->field(1))});
    rs->close();
    // Each share is lowered once, so the walk ends with the list: a share
    // with nothing recognised has nothing to give.
    for (const Quota& quota : quote) {
        if (eccedenza <= 0) break;
        if (quota.importo <= 0) continue;
        double nuovo = 0;
        if (eccedenza <= quota.importo) {
            nuovo = kl::roundHalfEven(quota.importo - eccedenza, 2);
            eccedenza = 0;
        } else {
            eccedenza -= quota.importo;
        }
        vx.execute(QStringLiteral("UPDATE GiustifCorsi SET RiconosciutoQuotaParte = ") + sqlNumero(nuovo) +
                       QStringLiteral(" WHERE CodGiustificativo = ") + kl::CStr(quota.codice),
                   kl::FailOnError);
    }
    return eccedenza > 0 ? eccedenza : 0;
}

void RiduciImportoRiconosciutoQQPPredditoAllievi() {
    using namespace trainee_expense_shares;
    const QString corsiPratica = QStringLiteral(" WHERE TipoAttivita = 'C' AND NumPratica = ") + sqlTesto(g_NumPratica);
    QList<qint32> corsi;
    {
        const auto rs = snapshotLocale(QStringLiteral("SELECT IdAttivita FROM Corsi") + corsiPratica);
        for (; !rs->eof(); rs->moveNext()) corsi << static_cast<qint32>(kl::CLng(rs->field(0)));
        rs->close();
    }

    QStringList residui;
    kl::Database& locale = databaseAperto(g_dbKL5500);
    kl::Transaction transazioneLocale(locale);
    {
        ConnessioneVX7310Scope connessione;
        kl::Transaction transazioneVX7310(databaseAperto(g_cnVX7310));
        for (const qint32 corso : corsi) {
            g_IdAttivita = corso;
            const auto t = totale(corso, QString());
            const auto r = totale(corso, kRedditoAllievi);
            const auto f = totale(corso, kCifForfait);
            if (!t || !r || !f) continue;
            const double s = *r + *f;
            const double eccedenza = s - (*t - s);
            if (eccedenza <= 0) continue;
            const double residuo = RiduciRiconosciutoRedditoAllievi(corso, eccedenza);
            if (residuo > 0) residui << messaggioResiduo(corso, residuo);
        }
        locale.execute(QStringLiteral("UPDATE Corsi SET Certificato = 'N', CommittentiGestitiRicon = 'N'") +
                           corsiPratica,
                       kl::FailOnError);
        transazioneVX7310.commit();
    }
    transazioneLocale.commit();

    for (const QString& messaggio : residui) kl::MsgBox(messaggio, kl::vbExclamation);
    kl::MsgBox(QStringLiteral("RiduciImportoRiconosciutoQQPPredditoAllievi eseguito"));
}
