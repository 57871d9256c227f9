#include "rendiconto/auditor/AuditorRequestRecords.h"

#include "core/DatabaseHandles.h"
#include "core/Globals.h"
#include "core/ReceiptsConnection.h"
#include "core/SqlLiterals.h"
#include "receipts/ConnectionScope.h"
#include "receipts/ReceiptsLink.h"

#include "platform/base/AppError.h"
#include "platform/base/ErrorLog.h"
#include "platform/db/Database.h"
#include "platform/db/Transaction.h"
#include "platform/ui/Dialogs.h"

namespace {

void registraSuEntrambe() {
    kl::Database& locale = databaseAperto(g_dbKL5500);
    kl::Transaction transazioneLocale(locale);
    locale.execute(QStringLiteral("UPDATE Rendiconti SET ConsuntivoStampato = 'S' WHERE NumPratica = ") +
                       sqlTesto(g_NumPratica),
                   kl::FailOnError);
    {
        ConnessioneVX7310Scope aperto(QStringLiteral("ESCLUSIVO"));
        kl::Database& vx = databaseAperto(g_cnVX7310);
        const QString corsi = QStringLiteral(" WHERE IdAttivita IN (SELECT IdAttivita FROM Corsi WHERE NumPratica = ") +
                              sqlTesto(g_NumPratica) + QStringLiteral(")");
        kl::Transaction transazioneVX7310(vx);
        vx.execute(QStringLiteral("UPDATE GiustifCorsi SET ConsuntivoStampato = 'S'") + corsi, kl::FailOnError);
        BloccaQuoteParte(g_NumPratica);
        transazioneVX7310.commit();
    }
    transazioneLocale.commit();
}

}  // namespace

void RegistraDataRichiestaRevisore(const QDate& dataRichiesta) {
    databaseAperto(g_dbKL5500)
        .execute(QStringLiteral("UPDATE Rendiconti SET DataRichiestaRevisore = #") +
                     dataRichiesta.toString(QStringLiteral("MM/dd/yyyy")) + QStringLiteral("# WHERE NumPratica = ") +
                     sqlTesto(g_NumPratica),
                 kl::FailOnError);
}

void RegistraConsuntivoStampato() {
    try {
        registraSuEntrambe();
        g_ConsuntivoStampato = true;
    } catch (const kl::AppError& e) {
        kl::logError(e, QStringLiteral("RegistraConsuntivoStampato"));
        g_ConsuntivoStampato = false;
        kl::MsgBox(QStringLiteral("Si è verificato un errore in fase di registrazione dell'avvenuta stampa su VX7310."),
                   kl::vbCritical, QStringLiteral("Errore aggiornamento VX7310"));
    }
}
