#pragma once

#include "TransmittedFiles.h"

#include <QString>

namespace sample_services {

// The consuntivo of the sample dossier as the central archive keeps it
// from its last send (its download: SCARICAR140CONSUNTIVO), the one the
// sample folder holds: the header of the final report, the courses'
// reported hours and
// trainees, the consuntivo by macro-item, by activity and by client
// company, the client companies at the consuntivo stage, the trainees,
// enrolments (with their companies) and teachers as KL5500.mdb holds them,
// and the receipts that carry quote shares of the dossier's activities
// with those shares and their seat shares as the receipts database holds
// them. A sample without a consuntivo gives a control record that counts
// none, as the archive answers for a dossier never sent.
DatiTrasmessi consuntivoTrasmesso(const QString& folder);

}  // namespace sample_services
