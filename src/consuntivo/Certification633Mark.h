#pragma once

#include "platform/base/Variant.h"

#include <QtGlobal>

// The certification mark (Corsi.Certificato633) that the riconosciuto
// confirmation sets on the activity in the receipts database, on a shared
// connection ("MULTIUTENZA") opened and closed here, in a transaction of
// its own, once the local saves are done and before they are committed.
// Should the commit fail, the mark is put back as it was. Errors of
// SegnaCertificato633 reach the caller, the connection closed.

// Sets the mark to "S"; returns the value it had (Null included).
kl::Variant SegnaCertificato633(qint32 IdAttivita);
// Puts back the value the mark had. When the receipts database refuses
// (another station holds it, say), the user is told that it still holds
// the mark, with the reason; that error goes no further, so the caller's
// own failure is the one reported.
void RipristinaCertificato633(qint32 IdAttivita, const kl::Variant& valore);
