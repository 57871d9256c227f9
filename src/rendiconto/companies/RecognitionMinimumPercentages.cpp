#include "rendiconto/companies/RecognitionMinimumPercentages.h"

#include "consuntivo/CofinancingReplyFile.h"
#include "consuntivo/CofinancingService.h"
#include "consuntivo/MinimumCofinancing.h"
#include "core/Globals.h"
#include "core/ProgramFolder.h"
#include "maintenance/ExistenceChecks.h"
#include "platform/base/AppError.h"
#include "platform/base/ErrorLog.h"
#include "platform/db/Database.h"
#include "platform/ui/Dialogs.h"

#include <QFile>

bool VerificaPercentualiMinimeCofinanziamento(FinestraCofinanziamento& finestra) {
    if (!EsisteCampoTabella(QStringLiteral("*"), QStringLiteral("TempPercAzienda"))) {
        ScaricoDatiRicalcoloCofinanziamento(finestra);
        const QString percorso = kl::inProgramFolder(kFileCofinanziamento);
        if (!QFile::exists(percorso)) return false;
        CaricamentoPercentuali caricamento;
        try {
            caricamento = CaricaTempPercAziendaAttivita(percorso, g_IdAttivita);
        } catch (const kl::AppError& e) {
            kl::logError(e, QStringLiteral("VerificaPercentualiMinimeCofinanziamento"));
            QFile::remove(percorso);
            kl::MsgBox(QStringLiteral("Il file delle percentuali minime di cofinanziamento non è leggibile (") +
                           e.numberAndDescription() + QStringLiteral("): nessun dato è stato caricato."),
                       kl::vbCritical, QStringLiteral("Percentuali minime di cofinanziamento"));
            return false;
        }
        QFile::remove(percorso);
        if (caricamento.altreAttivita > 0)
            kl::MsgBox(QStringLiteral("Il file delle percentuali minime di cofinanziamento conteneva %1 righe di "
                                      "altre attività, che non sono state considerate.")
                           .arg(caricamento.altreAttivita),
                       kl::vbInformation, QStringLiteral("Percentuali minime di cofinanziamento"));
        if (caricamento.righe == 0) {
            // Nothing of this activity was downloaded: the next check asks
            // the service again.
            g_dbKL5500->execute(QStringLiteral("DROP TABLE TempPercAzienda"), kl::FailOnError);
            SegnalaFilePercentualiVuoto();
            return false;
        }
        if (AziendeScaricateVariate()) return false;
    }
    return VerificaPercMinCofAggiornate40();
}
