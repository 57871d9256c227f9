#pragma once

#include "support/ServiceStandIn.h"

#include <QString>

namespace sample_services {

// The services of the client companies' co-financing, answered from the
// sample folder's KL5500.mdb as it stands before the program starts (each
// reads it once, when made).

// CALCOLACOFINANZIAMENTO ("q=<n>&i=<activity>..."): for each activity asked
// for, the minimum private percentage of each of its client companies, as
// their approved rows (stage 18) of AziendeCorsi hold it, in the file
// calc_KL5500_id_attivita.tx1 of a reply container.
kl::test::ServiceStandIn::Responder cofinancingPercentages(const QString& folder);

// PERC_MIN_PRIV (through the bridge, "?annogestione=...&direttiva=..."): the
// minimum private percentages the directive of that management year allows,
// by company size, as the approved client companies of its activities hold
// them (each size and percentage once; the sample holds no priority-zone,
// training-type or disadvantaged-target code, so those fields are empty), in
// the file PercMinPriv.txt of a reply container.
kl::test::ServiceStandIn::Responder allowedMinimumPercentages(const QString& folder);

// DATIASSUNZIONI (through the bridge, "v_IdAttivita=<activity>"): the record
// line of the activity with the number of its trainees hired, as the
// recognised expected value of its Corsi row holds it (under a directive
// that counts the trainees hired, that number); an activity the sample
// does not hold is refused.
kl::test::ServiceStandIn::Responder hiredTrainees(const QString& folder);

}  // namespace sample_services
