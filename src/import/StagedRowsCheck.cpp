#include "import/StagedRowsCheck.h"

#include "import/CheckLookups.h"
#include "import/ImportLog.h"
#include "import/StagedRowsPasses.h"
#include "platform/ui/DebugRetry.h"
#include "platform/ui/Dialogs.h"

#include <QFileInfo>

namespace {

const QString kProcedura = QStringLiteral("Ctrl_Dati_In_Appoggio");

}  // namespace

void ControlloInCorso::riga(const std::function<void()>& lavoro) {
    kl::DebugRetry ripresa(QStringLiteral("Resume"), kl::DebugRetry::When::RunModeIsDebug);
    ripresa.onError([](const kl::AppError& e) {
        kl::MsgBox(VoceErroreImportazione(kProcedura, e), kl::vbCritical, QStringLiteral("DICHIARAZIONE DI SPESA"));
    });
    if (!ripresa.run(lavoro)) throw ControlliInterrotti{*ripresa.lastError()};
}

void ControlloInCorso::rifiuta(const QString& voce) {
    ScriviNelLogImportazione(fileLog, percorsoFile, voce);
    ++rifiutate;
}

bool ControlloInCorso::continua() {
    if (rifiutate != 1) return true;
    if (kl::MsgBox(QStringLiteral("Si è verificato un errore in fase di importazione dei dati. Continuare comunque "
                                  "l'operazione? (cliccando su NO, l'importazione verrà bloccata)"),
                   kl::vbYesNo, QStringLiteral("Verifica dati di importazione")) == kl::Answer::No)
        return false;
    ++rifiutate;
    return true;
}

bool Ctrl_Dati_In_Appoggio(Importazione& imp, const QString& percorsoFile, const QString& fileLog) {
    ControlloInCorso controllo{imp, percorsoFile, fileLog};
    controllo.rifiutate = QFileInfo::exists(fileLog) ? 2 : 0;
    const LettureRicordate letture;
    try {
        ControllaSpeseInAppoggio(controllo);
        ControllaValoriInAppoggio(controllo);
        return TrasferisciSpese(controllo) && TrasferisciValori(controllo);
    } catch (const ControlliInterrotti& interruzione) {
        try {
            ScriviNelLogImportazione(fileLog, percorsoFile, VoceErroreImportazione(kProcedura, interruzione.errore));
        } catch (const kl::AppError&) {
            // A log that cannot be written loses the entry; the message has
            // told the failure and the import is reported as failed.
        }
        return false;
    }
}
