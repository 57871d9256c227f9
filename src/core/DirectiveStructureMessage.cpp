#include "core/DirectiveStructureMessage.h"

#include "platform/base/EndProgram.h"
#include "platform/ui/Dialogs.h"

void AvvisoStrutturaDirettivaNonGestita(bool servizioAssistenza) {
    kl::MsgBox(servizioAssistenza ? QStringLiteral("Tipo di struttura della direttiva non gestito. Contattare il "
                                                   "servizio di assistenza V.M.T. riportando questo messaggio.")
                                  : QStringLiteral("Tipo di struttura della direttiva non gestito. Contattare il "
                                                   "V.M.T. riportando questo messaggio."),
               kl::vbCritical, QStringLiteral("KL5500"));
}

void strutturaDirettivaNonGestita(bool servizioAssistenza) {
    AvvisoStrutturaDirettivaNonGestita(servizioAssistenza);
    kl::EndProgram();
}
