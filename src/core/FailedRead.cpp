#include "core/FailedRead.h"

#include "platform/ui/Dialogs.h"

void MostraLetturaNonRiuscita(const QString& procedura, const kl::AppError& errore, const QString& oggetto) {
    const QString separatore = QStringLiteral(" - ");
    kl::MsgBox(procedura + separatore + (oggetto.isEmpty() ? QString() : oggetto + separatore) +
               errore.numberAndDescription());
}
