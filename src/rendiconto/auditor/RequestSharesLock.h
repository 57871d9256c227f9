#pragma once

#include "receipts/ReceiptsHold.h"

#include <optional>

// The auditor request is recorded in both databases with the receipts
// database held: from the check that nobody else uses it to the lock of the
// dossier's quote shares no other station can take the file, so a request
// recorded here is never left beside shares that another station's opening
// kept editable.

// Checks that nobody else uses the receipts database (VerificaAperturaDB,
// which tells the user when somebody does) and holds it from then on until
// the hold is released or goes; nullopt, nothing held, when somebody else
// is connected: nothing may be recorded then.
std::optional<PresaEsclusivaVX7310> TieniVX7310PerRichiesta();

// Locks the dossier's quote shares for the request the central archives
// hold (ImpostaRevisoreRichiesto, which shows its own error when it fails).
// After such a failure the user is told plainly that the request was sent
// and that the shares were not locked and stay editable (title "Richiesta
// Revisore", exclamation icon); false then.
bool BloccaQuoteParteRichiesta();
