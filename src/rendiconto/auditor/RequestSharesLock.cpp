#include "rendiconto/auditor/RequestSharesLock.h"

#include "core/Globals.h"
#include "core/MessageLines.h"
#include "platform/ui/Dialogs.h"
#include "receipts/ReceiptsLink.h"

std::optional<PresaEsclusivaVX7310> TieniVX7310PerRichiesta() {
    if (!VerificaAperturaDB()) return std::nullopt;
    PresaEsclusivaVX7310 tenuta;
    tenuta.prendiDalControllo();
    return tenuta;
}

bool BloccaQuoteParteRichiesta() {
    if (ImpostaRevisoreRichiesto(g_NumPratica)) return true;
    kl::MsgBox(righeMessaggio({QStringLiteral("La richiesta del revisore è stata inviata, ma le quote parte della "
                                              "pratica ") +
                                   g_NumPratica +
                                   QStringLiteral(" non sono state bloccate nella base dati di VX7310 e restano "
                                                  "modificabili."),
                               QStringLiteral("Contattare l'assistenza tecnica riportando questo messaggio.")}),
               kl::vbExclamation, QStringLiteral("Richiesta Revisore"));
    return false;
}
