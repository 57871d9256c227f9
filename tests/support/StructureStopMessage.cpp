#include "support/StructureStopMessage.h"

ScriptedDialogs::Step& expectStrutturaNonGestita(ScriptedDialogs& dialogs, bool servizioAssistenza) {
    return dialogs
        .expectMessage(servizioAssistenza ? QStringLiteral("Tipo di struttura della direttiva non gestito. Contattare "
                                                           "il servizio di assistenza V.M.T. riportando questo "
                                                           "messaggio.")
                                          : QStringLiteral("Tipo di struttura della direttiva non gestito. Contattare "
                                                           "il V.M.T. riportando questo messaggio."))
        .withTitle(QStringLiteral("KL5500"))
        .withIcon(kl::Icon::Critical);
}
