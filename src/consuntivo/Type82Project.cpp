#include "consuntivo/Type82Project.h"

#include "core/DatabaseHandles.h"
#include "core/Globals.h"
#include "core/LocalReads.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Database.h"
#include "platform/db/Transaction.h"
#include "receipts/ConnectionScope.h"

qint32 estraiIdProgetto(qint32 IdAttivita) {
    const auto rs = snapshotLocale(QStringLiteral("SELECT IdCorsoPrincipale FROM Corsi WHERE IdAttivita = ") +
                                   QString::number(IdAttivita));
    const qint32 progetto = kl::CLng(rs->field(QStringLiteral("IdCorsoPrincipale")));
    rs->close();
    return progetto;
}

bool ProgettoCertificato(qint32 IdAttivita) {
    const auto rs = snapshotLocale(QStringLiteral("SELECT Count(*) AS Certificati FROM Corsi WHERE IdAttivita = ") +
                                   QString::number(IdAttivita) + QStringLiteral(" AND Certificato = 'S'"));
    const bool certificato = kl::CLng(rs->field(0)) > 0;
    rs->close();
    return certificato;
}

void CancellaRiconosciutoPROGETTOtipo82(qint32 IdProgetto) {
    const QString id = QString::number(IdProgetto);
    kl::Database& locale = databaseAperto(g_dbKL5500);
    kl::Transaction transazioneLocale(locale);
    locale.execute(QStringLiteral("DELETE * FROM TabGrdMaturatoQR WHERE IdAttivita = ") + id +
                       QStringLiteral(" AND Periodo = 60"),
                   kl::FailOnError);
    locale.execute(QStringLiteral("DELETE * FROM Riconosciuti WHERE IdAttivita = ") + id, kl::FailOnError);
    locale.execute(QStringLiteral("UPDATE Corsi SET Certificato = '' WHERE IdAttivita = ") + id, kl::FailOnError);
    {
        ConnessioneVX7310Scope connessione(QStringLiteral("MULTIUTENZA"));
        kl::Database& vx = databaseAperto(g_cnVX7310);
        kl::Transaction transazioneVX7310(vx);
        vx.execute(QStringLiteral("DELETE * FROM GiustifCorsi WHERE ProgrGiustificativo = '000000' AND AnnualitaCIF "
                                  "= '0000' AND IdAttivita = ") +
                       id,
                   kl::FailOnError);
        vx.execute(QStringLiteral("UPDATE Corsi SET Certificato633 = Null WHERE IdAttivita = ") + id, kl::FailOnError);
        transazioneVX7310.commit();
    }
    transazioneLocale.commit();
}
