#pragma once

#include "rendiconto/auditor/AuditorRequestWindow.h"

// The auditor request with its safety copies, and the consuntivo data sent
// through the final report's send window.

// What the send procedures need of the auditor-request window beyond its
// service calls: the final report's send window (frmInetRend) shown
// modally, as g_TipoInvioRend says.
class FinestraInvioConsuntivo : public FinestraRichiestaRevisore {
public:
    virtual void mostraInvioRendiconto() = 0;
};

// Who runs the request: the send command or the definitive print.
enum class ChiamanteRichiesta { Invio, StampaDefinitiva };

// The request sequence. In the run mode "DEBUG" first confirmed ("VISIBILE
// SOLO IN DEBUG"); then the receipts database held exclusively
// (VerificaAperturaDB: another user ends it with that message) and copied
// while held; the request (InviaRichiestaRevisore) and its read-back
// (EstraiDataRichiestaRevisore), either refused with its message and the
// new copy thrown away; then the copies rotated, the quote shares locked
// (ImpostaRevisoreRichiesto), KL5500.mdb copied (closed, copied, reopened),
// the request date of the box written into Rendiconti and
// g_RevisoreRichiesto True. A copy that fails once the request is confirmed
// is told and the request still recorded. The send command's box is
// disabled after the read-back; the definitive print's request clears
// g_ConsentiInvioConsuntivo when it is refused. True when the request was
// confirmed. The folder "Trasmissioni" is made first when missing. Errors
// reach the caller (the receipts connection closed).
bool SequenzaRichiestaRevisore(FinestraInvioConsuntivo& finestra, ChiamanteRichiesta chiamante);

// The request step of the definitive print.
void InviaDatiConsuntivo(FinestraInvioConsuntivo& finestra);

// The consuntivo data: g_TipoInvioRend "Solo Dati Consuntivo" while the send
// window is shown, empty afterwards (also when it fails); then the file it
// wrote (g_NomeFileR1) removed from the program folder, its copy staying in
// "Trasmissioni".
void InvioConsuntivo(FinestraInvioConsuntivo& finestra);

// The send command of a dossier already printed definitively: the request
// when g_ConsentiInvioDati allows it, then the consuntivo data when
// g_ConsentiInvioConsuntivo does (refreshed from the central state when the
// request was sent earlier). Traps its errors ("number - description"); in
// the run mode "DEBUG" the failing step is offered again, and before the
// consuntivo the user may end the program at once to simulate a failure.
void InviaRichiestaEConsuntivo(FinestraInvioConsuntivo& finestra);
