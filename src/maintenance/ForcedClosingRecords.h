#pragma once

#include <QString>

// A tool of the "DEBUG" run mode (its caller asks first): the closing
// declaration of the dossier counts as printed and transmitted in the
// calendar year given (RegistraStampaTrasmissioneChiusura: a Stampati row
// and a Trasmessi row for period "C", each only when the dossier has none).
// Every error is passed over: nothing is then written.
void ForzaStampaTrasmissioneChiusura(const QString& NumPratica, int AnnoSolare);
