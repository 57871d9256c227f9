#include "receipts/QuoteShareExcess.h"

#include "core/CentsTolerance.h"
#include "core/FailedRead.h"
#include "core/FieldProcedures.h"
#include "core/Globals.h"
#include "core/LocalReads.h"
#include "core/SqlLiterals.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Recordset.h"
#include "platform/ui/DebugRetry.h"
#include "receipts/ActivityKinds.h"

#include <QList>

namespace quote_parte {

namespace {

EsitoEccedenza nonVerificabile(const QString& procedura, const kl::DebugRetry& lettura, const QString& oggetto = {}) {
    MostraLetturaNonRiuscita(procedura, *lettura.lastError(), oggetto);
    return EsitoEccedenza::NonVerificabile;
}

}  // namespace

EsitoEccedenza esitoEccedenza(const QString& NumPratica, const Eccedenza& verifica) {
    struct Riga {
        qint32 id;
        double importo;
    };
    QList<Riga> righe;
    kl::DebugRetry lettura(QStringLiteral("Resume"));
    if (!lettura.run([&] {
            righe.clear();
            const QString tipi = verifica.tipi();
            const QString& t = verifica.tabella;
            const auto rs = snapshotLocale(QStringLiteral("SELECT ") + t + QStringLiteral(".IdAttivita, Sum(") + t +
                                           QStringLiteral(".Totale_Spesa_Euro) AS ") + verifica.alias +
                                           QStringLiteral(" FROM ") + t + QStringLiteral(" INNER JOIN Corsi ON ") + t +
                                           QStringLiteral(".IdAttivita = Corsi.IdAttivita WHERE Corsi.NumPratica = ") +
                                           sqlTesto(NumPratica) + QStringLiteral(" AND Corsi.TipoAttivita IN ") + tipi +
                                           QStringLiteral(" GROUP BY ") + t + QStringLiteral(".IdAttivita"));
            for (; !rs->eof(); rs->moveNext())
                righe.append({static_cast<qint32>(kl::CLng(rs->field(0))), CampoInNumero(rs->field(1))});
            rs->close();
        }))
        return nonVerificabile(verifica.procedura, lettura);
    for (const Riga& riga : righe) {
        bool eccede = false;
        kl::DebugRetry passo(QStringLiteral("Resume"));
        if (!passo.run([&] {
                g_TipologiaCorso = DescriviTipoAttivita(riga.id);
                const double q = verifica.sommaQuote(riga.id);
                eccede = oltreCentesimi(kl::roundHalfEven(riga.importo, 2), kl::roundHalfEven(q, 2), 10);
            }))
            return nonVerificabile(verifica.procedura, passo, QStringLiteral("attività ") + QString::number(riga.id));
        if (eccede) return EsitoEccedenza::Eccede;
    }
    return EsitoEccedenza::Nessuna;
}

}  // namespace quote_parte
