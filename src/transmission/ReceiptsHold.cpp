#include "transmission/ReceiptsHold.h"

#include "core/ReceiptsConnection.h"
#include "core/Globals.h"
#include "core/MessageLines.h"
#include "platform/base/AppError.h"
#include "platform/ui/Dialogs.h"
#include "receipts/ReceiptsLink.h"

bool TieniDbVX7310PerTrasmissione() {
    if (!VerificaAperturaDB()) return false;
    ChiudiConnessioneVX7310();
    ApriDbVX7310();
    return true;
}

void FileTrasmissioneNonCreato(const kl::AppError& errore) {
    ChiudiDbVX7310();
    g_FileDPS.clear();
    kl::MsgBox(QStringLiteral("Il file di trasmissione non è stato creato.") + kACapo + errore.numberAndDescription(),
               kl::vbExclamation, QStringLiteral("Trasmissione dati"));
}
