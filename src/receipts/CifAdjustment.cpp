#include "receipts/CifAdjustment.h"

#include "core/CentsTolerance.h"
#include "core/DatabaseHandles.h"
#include "core/FieldProcedures.h"
#include "core/Globals.h"
#include "core/SqlLiterals.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"
#include "receipts/CifLimit.h"
#include "platform/ui/DebugRetry.h"
#include "platform/ui/Dialogs.h"
#include "receipts/RecognisedTotals.h"

QVector<QuotaCIFAnnualita> g_QuoteCIFAnnualita;

namespace cif_adjustment {

QString quoteCif(qint32 id) {
    return QStringLiteral(" FROM GiustifCorsi WHERE ProgrGiustificativo = '000000' AND IdAttivita = ") +
           QString::number(id);
}

void impostaTutte(kl::Database& vx, qint32 id, double importo) {
    vx.execute(QStringLiteral("UPDATE GiustifCorsi SET RiconosciutoQuotaParte = ") + sqlNumero(importo) +
                   QStringLiteral(" WHERE ProgrGiustificativo = '000000' AND IdAttivita = ") + QString::number(id),
               kl::FailOnError);
}

// The steps of the adjustment inside the caller's transaction; `resoconto`
// receives the report of a real-cost reduction.
void adegua(qint32 id, QString& resoconto) {
    kl::Database& vx = databaseAperto(g_dbVX7310);
    if (!DirettivaFlagForfaitCIFDAO(g_CodDiret, g_AnnGest)) return;
    const bool forfait = LeggiSceltaForfaitCIFDAO() == QLatin1String("S");
    const double d = SommaRiconosciutoSenzaVociEQDAO(id);
    const double c = SommaRiconosciutoVociEQDAO(id);
    if (forfait) {
        impostaTutte(vx, id, LimiteCIF(d));
        return;
    }
    const double massimo = kl::roundHalfEven(d * 0.25, 2);
    if (c <= massimo) return;
    const quint8 n = RipartisciRiconosciutoCIFAnnualita(id, massimo);
    if (n <= 1) {
        impostaTutte(vx, id, massimo);
    } else {
        for (int i = 1; i <= n && i < g_QuoteCIFAnnualita.size(); ++i) {
            const QuotaCIFAnnualita& quota = g_QuoteCIFAnnualita.at(i);
            const QString riga = QStringLiteral(" WHERE ProgrGiustificativo = '000000' AND IdAttivita = ") +
                                 QString::number(id) + QStringLiteral(" AND AnnualitaCIF = ") +
                                 sqlTesto(quota.AnnualitaCIF);
            if (quota.Importo > 0)
                vx.execute(QStringLiteral("UPDATE GiustifCorsi SET RiconosciutoQuotaParte = ") +
                               sqlNumero(quota.Importo) + riga,
                           kl::FailOnError);
            else
                vx.execute(QStringLiteral("DELETE * FROM GiustifCorsi") + riga, kl::FailOnError);
        }
    }
    resoconto = QStringLiteral("Per l'attività ") + QString::number(id) +
                QStringLiteral(" è stato necessario ridurre da euro ") + kl::CStr(kl::Variant(c)) +
                QStringLiteral(" ad euro ") + kl::CStr(kl::Variant(massimo)) +
                QStringLiteral(
                    " l'importo riconosciuto della quota parte relativa ai costi indiretti di "
                    "funzionamento.");
}

}  // namespace cif_adjustment

quint8 RipartisciRiconosciutoCIFAnnualita(qint32 IdAttivita, double massimo) {
    int n = 0;
    kl::DebugRetry passo(QStringLiteral("Resume"));
    passo.run([&] {
        const auto conta = snapshotAperto(g_dbVX7310, QStringLiteral("SELECT Count(*) AS NumRec") +
                                                          cif_adjustment::quoteCif(IdAttivita));
        n = static_cast<int>(CampoInNumero(conta->field(0)));
        conta->close();
    });
    // A count or amounts that could not be read reach the caller, whose
    // adjustment then changes nothing: as 0 they would set every CIF share
    // to the maximum, or delete them.
    if (passo.lastError()) throw *passo.lastError();
    // The count and the entry numbers are bytes in the receipts program.
    n = qMin(n, 255);
    if (n == 1) return static_cast<quint8>(n);
    g_QuoteCIFAnnualita = QVector<QuotaCIFAnnualita>(n + 1, QuotaCIFAnnualita{QStringLiteral("0"), 0});
    kl::DebugRetry lettura(QStringLiteral("Resume"));
    lettura.run([&] {
        const auto rs = snapshotAperto(g_dbVX7310, QStringLiteral("SELECT AnnualitaCIF, RiconosciutoQuotaParte") +
                                                       cif_adjustment::quoteCif(IdAttivita) +
                                                       QStringLiteral(" ORDER BY AnnualitaCIF"));
        for (int i = 1; i <= n && !rs->eof(); ++i, rs->moveNext())
            g_QuoteCIFAnnualita[i] = {CampoInStringa(rs->field(0), QStringLiteral("str")), CampoInNumero(rs->field(1))};
        rs->close();
    });
    if (lettura.lastError()) throw *lettura.lastError();
    double somma = 0;
    for (int i = 1; i <= n; ++i) {
        QuotaCIFAnnualita& quota = g_QuoteCIFAnnualita[i];
        if (oltreCentesimi(somma + quota.Importo, massimo, 0)) quota.Importo = kl::roundHalfEven(massimo - somma, 2);
        somma += quota.Importo;
    }
    return static_cast<quint8>(n);
}

bool AdeguaQuotaParteCIFForfait(qint32 IdAttivita) {
    QString resoconto;
    kl::DebugRetry retry(QStringLiteral("RESUME"));
    retry.onError([&retry](const kl::AppError& e) {
        if (retry.offered()) kl::MsgBox(e.description());
    });
    const bool riuscito = retry.run([&] {
        resoconto.clear();
        kl::Transaction transazione(databaseAperto(g_dbVX7310));
        cif_adjustment::adegua(IdAttivita, resoconto);
        transazione.commit();
    });
    if (!riuscito) return false;
    if (!resoconto.isEmpty())
        kl::MsgBox(resoconto, kl::vbInformation, QStringLiteral("Resoconto aggiornamento automatico"));
    return true;
}
