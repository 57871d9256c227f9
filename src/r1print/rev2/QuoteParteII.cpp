#include "r1print/rev2/QuoteParteII.h"

#include "r1print/rev2/StatoRendicontiII.h"

#include "r1print/control/PrintWait.h"

#include "core/PrinterSetup.h"
#include "core/DatabaseHandles.h"
#include "core/DossierKey.h"
#include "core/Globals.h"
#include "core/ReportPrinting.h"
#include "core/SqlLiterals.h"
#include "platform/base/DoEvents.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Dialogs.h"
#include "receipts/PrintSums.h"

namespace {

const QString kTitoloQuoteParte = QStringLiteral("Stampa Quote Parte");

// The activities with paid quote shares: the dossier's by IdAttivita, or the
// chosen one.
std::unique_ptr<kl::Recordset> attivitaQuietanzate(const std::optional<qint32>& scelta) {
    const QString colonne = QStringLiteral("IdAttivita, ProgrAttivita, AnnoInizio, ProgrAccorp");
    if (scelta) {
        return snapshotAperto(g_dbVX7310, QStringLiteral("SELECT ") + colonne +
                                              QStringLiteral(" FROM QryRiepilogo WHERE DataQuietanza IS NOT NULL "
                                                             "AND IdAttivita = ") +
                                              QString::number(*scelta) + QStringLiteral(" GROUP BY ") + colonne);
    }
    return snapshotAperto(g_dbVX7310, QStringLiteral("SELECT ") + colonne +
                                          QStringLiteral(" FROM QryRiepilogo WHERE ") + condizionePraticaCorrente() +
                                          QStringLiteral(" AND NumDetermina = ") + sqlTesto(g_NumDetermina) +
                                          QStringLiteral(" AND DataDetermina = ") + sqlTesto(g_DataDetermina) +
                                          QStringLiteral(" AND DataQuietanza IS NOT NULL GROUP BY ") + colonne +
                                          QStringLiteral(" ORDER BY IdAttivita"));
}

void finePuntatore(AttesaStampa& attesa) {
    attesa.Clessidra(false);
    kl::DoEvents();
}

}  // namespace

void StampaQuoteParteSez5C(const StatoRendicontiII& stato, kl::ReportControl& crStampa, AttesaStampa& attesa) {
    StampaQuoteParteSez5C(stato.AttivitaScelta, crStampa, attesa);
}

void StampaQuoteParteSez5C(const std::optional<qint32>& attivitaScelta, kl::ReportControl& crStampa,
                           AttesaStampa& attesa) {
    attesa.Clessidra(true);
    kl::DoEvents();
    if (!CalcolaSommeVociCorsi(QStringLiteral("Quietanzati"))) {
        finePuntatore(attesa);
        return;
    }
    {
        const auto elenco = attivitaQuietanzate(attivitaScelta);
        // Set before the loop too, so that the closing message of an empty
        // list speaks of this print rather than of an earlier one.
        g_StampaInCorso = true;
        for (; !elenco->eof(); elenco->moveNext()) {
            g_StampaInCorso = true;
            StampaReport(QStringLiteral("StampaSez5CII"),
                         QStringLiteral("{QryRiepilogo.IdAttivita} = ") +
                             QString::number(kl::CLng(elenco->field("IdAttivita"))) +
                             QStringLiteral(" AND NOT IsNull({QryRiepilogo.DataQuietanza})"),
                         crStampa, QStringLiteral("Stampa"));
            if (!g_StampaInCorso) break;
        }
    }
    finePuntatore(attesa);
    if (g_StampaInCorso)
        MessaggioDiStampa(TestoStampaEffettuata(), kl::vbInformation, kTitoloQuoteParte);
    else
        MessaggioDiStampa(QStringLiteral("La stampa non è avvenuta correttamente, riprovare."), kl::vbCritical,
                          kTitoloQuoteParte);
}
