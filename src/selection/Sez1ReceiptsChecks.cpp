#include "selection/Sez1ReceiptsChecks.h"

#include "core/DatabaseHandles.h"
#include "core/Globals.h"
#include "core/LocalReads.h"
#include "core/ReceiptsConnection.h"
#include "core/SqlLiterals.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Database.h"

#include <QList>

namespace {

// Closes the receipts connection when the check leaves, however it leaves.
struct ConnessioneVX7310Condivisa {
    ConnessioneVX7310Condivisa() { ApriConnessioneVX7310(QStringLiteral("Multiutenza")); }
    ~ConnessioneVX7310Condivisa() { ChiudiConnessioneVX7310(); }
    ConnessioneVX7310Condivisa(const ConnessioneVX7310Condivisa&) = delete;
    ConnessioneVX7310Condivisa& operator=(const ConnessioneVX7310Condivisa&) = delete;
};

}  // namespace

bool VerificaAssenzaQuoteCIFForfait(const QString& NumPratica) {
    ConnessioneVX7310Condivisa connessione;
    const auto rs = snapshotAperto(
        g_cnVX7310,
        QStringLiteral("SELECT Corsi.NumPratica, Corsi.IdAttivita, GiustifCorsi.QuotaParteEuro FROM Corsi INNER JOIN "
                       "GiustifCorsi ON Corsi.IdAttivita = GiustifCorsi.IdAttivita WHERE (Certificato633 <> 'S' OR "
                       "Certificato633 IS NULL) AND ProgrGiustificativo = '000000' AND AnnualitaCIF = '0000' AND "
                       "(ConsuntivoStampato <> 'S' OR ConsuntivoStampato IS NULL) AND NumPratica = ") +
            sqlTesto(NumPratica) + QStringLiteral(" AND tipoPOR = 4"));
    return rs->recordCount() == 0;
}

bool VerificaAssenzaCertificato633() {
    QList<qint32> certificate;
    {
        const auto rs = snapshotLocale(QStringLiteral("SELECT IdAttivita FROM Corsi WHERE NumPratica = ") +
                                       sqlTesto(g_NumPratica) + QStringLiteral(" AND TipoAttivita IN ") +
                                       g_TipoAttRendiconto + QStringLiteral(" AND Certificato = 'S'"));
        for (; !rs->eof(); rs->moveNext()) certificate << kl::CLng(rs->field(u"IdAttivita"));
    }
    if (certificate.isEmpty()) return false;
    ConnessioneVX7310Condivisa connessione;
    bool assenza = false;
    for (const qint32 id : certificate) {
        assenza = true;
        // A missing row is 3021: reading the field of an empty snapshot.
        const auto rs =
            snapshotAperto(g_cnVX7310, QStringLiteral("SELECT Certificato633 FROM Corsi WHERE IdAttivita = ") +
                                           QString::number(id));
        const kl::Variant valore = rs->field(u"Certificato633");
        if (kl::CStr(kl::Nz(valore)) == QLatin1String("S")) return false;
    }
    return assenza;
}
