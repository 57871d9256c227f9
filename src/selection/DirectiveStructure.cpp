#include "selection/DirectiveStructure.h"

#include "platform/base/EndProgram.h"
#include "platform/ui/Dialogs.h"

void StrutturaDirettivaNonGestita() {
    kl::MsgBox(QStringLiteral("Tipo di struttura della direttiva non gestito. Contattare il V.M.T. riportando questo "
                              "messaggio."),
               kl::vbCritical, QStringLiteral("KL5500"));
    kl::EndProgram();
}
