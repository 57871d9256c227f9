#include "schema/upgrade/OperatorLoad.h"

#include "core/Globals.h"
#include "core/SplashScreenClose.h"
#include "platform/base/EndProgram.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Database.h"
#include "platform/ui/Dialogs.h"

void CaricaOperatore() {
    auto operatore = g_dbKL5500->openRecordset(QStringLiteral("Operatore"), kl::RecordsetType::Table);
    if (operatore->recordCount() != 0) {
        g_GrupOpe = kl::CStr(operatore->field("GrupOpe"));
        g_Operatore = kl::CLng(operatore->field("Operatore"));
        g_DenominazioneOperatore = kl::CStr(operatore->field("Denominazione"));
        g_Componente = -1;
        operatore->close();
        return;
    }
    ChiudiSplashScreen();
    kl::MsgBox(QStringLiteral("La Base Dati è vuota.\r\nImpossibile utilizzare il programma.\r\n\r\n") +
                   QStringLiteral("Scaricando da Internet una base dati (pratica) per DICHIARAZIONE DI SPESA, sarà "
                                  "possibile ") +
                   QStringLiteral("eseguire l'applicativo con successo."),
               kl::vbInformation, QStringLiteral("Base Dati"));
    kl::EndProgram();
}

void EliminaDirettiveInutilizzate() {
    g_dbKL5500->execute(QStringLiteral("DELETE * From Direttiva ") +
                            QStringLiteral(" WHERE CodDiret & AnnGest not in (select CodDiret & AnnGest FROM Corsi)"),
                        kl::FailOnError);
}
