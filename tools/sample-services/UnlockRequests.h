#pragma once

#include "support/ServiceStandIn.h"

#include <QString>

namespace sample_services {

// The unlock requests of the sample dossier on the central archive: the
// read service (SBLOCCOR1LEGGI) gives the latest request as the sample's
// SbloccoPratica last recorded it (none: an empty record with the central
// date), changed by the requests the write service (SBLOCCOR1SCRIVI) has
// taken since: a new request ("INSERT") is the latest, dated as sent or
// else today, with its type, state and motivation; a change ("UPDATE")
// gives the latest its new state, and a request carried out (state "3") its
// unlock date, today. Each write is taken ("Scrittura effettuata").
kl::test::ServiceStandIn::Responder unlockRequestRead(const QString& folder, const QString& writePath);

}  // namespace sample_services
