#include "rendiconto/unlock/UnlockReset.h"

#include <QDate>

#include "core/DatabaseHandles.h"
#include "core/Globals.h"
#include "core/MessageLines.h"
#include "core/SqlLiterals.h"
#include "platform/base/AppError.h"
#include "platform/base/ErrorLog.h"
#include "platform/db/Database.h"
#include "platform/db/Transaction.h"
#include "platform/ui/Dialogs.h"
#include "rendiconto/unlock/UnlockRecord.h"

namespace unlock_reset {

// The two databases of one reset.
struct Archivi {
    kl::Database& locale;
    kl::Database& vx;

    void localeEsegui(const QString& sql) const { locale.execute(sql, kl::FailOnError); }
    void vxEsegui(const QString& sql) const { vx.execute(sql, kl::FailOnError); }
};

QString dellaPratica() { return QStringLiteral(" WHERE NumPratica = ") + sqlTesto(g_NumPratica); }

// The receipts database's GiustifCorsi rows of the dossier's courses.
QString quoteDellaPratica() {
    return QStringLiteral(" WHERE IdAttivita IN (SELECT IdAttivita FROM Corsi") + dellaPratica() + u')';
}

// The final report is no longer transmitted nor printed.
void riapriRendiconto(const Archivi& a) {
    a.localeEsegui(QStringLiteral("UPDATE Corsi SET RendicontoTrasmesso = False") + dellaPratica());
    a.localeEsegui(QStringLiteral("UPDATE Rendiconti SET DataStampa = ''") + dellaPratica());
}

void SbloccaRendiconto(const Archivi& a) {
    riapriRendiconto(a);
    a.localeEsegui(QStringLiteral("UPDATE Rendiconti SET ConsuntivoStampato = 'S', ConsuntivoTrasmesso = 'S'") +
                   dellaPratica());
    a.vxEsegui(QStringLiteral("UPDATE GiustifCorsi SET TXconR1 = False, ConsuntivoStampato = 'S'") +
               quoteDellaPratica());
}

void SbloccaRendicontoNonAutocertificato(const Archivi& a) {
    riapriRendiconto(a);
    a.vxEsegui(QStringLiteral("UPDATE GiustifCorsi SET TXconR1 = False, ConsuntivoStampato = 'N'") +
               quoteDellaPratica());
}

void SbloccaConsuntivo(const Archivi& a) {
    a.localeEsegui(QStringLiteral("UPDATE Rendiconti SET DataRichiestaRevisore = '', ConsuntivoStampato = 'N', "
                                  "ConsuntivoTrasmesso = 'N'") +
                   dellaPratica());
    a.vxEsegui(QStringLiteral("UPDATE GiustifCorsi SET ConsuntivoStampato = 'N', RevisoreRichiesto = 'N'") +
               quoteDellaPratica());
    a.vxEsegui(QStringLiteral("DELETE * FROM GiustifCorsi") + quoteDellaPratica() +
               QStringLiteral(" AND ProgrGiustificativo = '000000' AND AnnualitaCIF = '0000'"));
}

// Both transactions are open while the statements run; the receipts
// database's is committed first (see the header).
void esegui(const QString& tipo, const QDate& richiesta) {
    const Archivi a{databaseAperto(g_dbKL5500), databaseAperto(g_dbVX7310)};
    kl::Transaction transazioneLocale(a.locale);
    kl::Transaction transazioneVX7310(a.vx);
    if (tipo == QLatin1String("RE")) {
        SbloccaRendiconto(a);
    } else if (tipo == QLatin1String("RC")) {
        SbloccaRendiconto(a);
        SbloccaConsuntivo(a);
    } else {
        if (g_Autocertificato == QLatin1String("N")) SbloccaRendicontoNonAutocertificato(a);
        SbloccaConsuntivo(a);
    }
    TogliSbloccoDaApplicare(richiesta);
    transazioneVX7310.commit();
    transazioneLocale.commit();
}

void nonApplicato(const kl::AppError& errore) {
    kl::logError(errore, QStringLiteral("ApplicaSblocco"));
    kl::MsgBox(righeMessaggio({QStringLiteral("Per la pratica ") + g_NumPratica +
                                   QStringLiteral(" lo sblocco è stato autorizzato e registrato negli archivi "
                                                  "centrali,"),
                               QStringLiteral("ma non è stato possibile applicarlo agli archivi locali (") +
                                   errore.numberAndDescription() + QStringLiteral(")."),
                               QStringLiteral("Ripetere l'acquisizione dello sblocco per completarlo. Se il problema "
                                              "persiste contattare l'assistenza tecnica riportando questo "
                                              "messaggio.")}),
               kl::vbCritical, QStringLiteral("Sblocco pratica: Anomalia nell'aggiornamento dei dati locali."));
}

}  // namespace unlock_reset

EsitoSblocco ApplicaSblocco(const QString& tipo, const QDate& richiesta) {
    if (tipo != QLatin1String("RE") && tipo != QLatin1String("RC") && tipo != QLatin1String("CO"))
        return EsitoSblocco::TipoSconosciuto;
    try {
        unlock_reset::esegui(tipo, richiesta);
    } catch (const kl::AppError& errore) {
        unlock_reset::nonApplicato(errore);
        return EsitoSblocco::NonApplicato;
    }
    if (tipo == QLatin1String("RE")) {
        g_RendicontoTrasmesso = false;
        g_ConsuntivoStampato = true;
        g_ConsuntivoTrasmesso = true;
        kl::MsgBox(QStringLiteral("Sblocco del Rendiconto effettuato"), kl::vbInformation,
                   QStringLiteral("Sblocco RE"));
    } else if (tipo == QLatin1String("RC")) {
        g_RevisoreRichiesto = g_ConsuntivoStampato = g_ConsuntivoTrasmesso = g_RendicontoTrasmesso = false;
        kl::MsgBox(QStringLiteral("Sblocco del Rendiconto e del Consuntivo effettuati"), kl::vbInformation,
                   QStringLiteral("Sblocco RC"));
    } else {
        g_RevisoreRichiesto = g_ConsuntivoStampato = g_ConsuntivoTrasmesso = false;
        kl::MsgBox(QStringLiteral("Sblocco del Consuntivo effettuato"), kl::vbInformation,
                   QStringLiteral("Sblocco CO"));
    }
    return EsitoSblocco::Applicato;
}
