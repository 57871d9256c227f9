#pragma once

#include "TransmittedFiles.h"

#include <QString>

namespace sample_services {

// The closing declaration of the sample dossier as the central archive
// keeps it from its send (its download: SCARICADPSCHIUSURA): the period-99
// rows the sample folder holds (each activity's expense and receipts
// office, its spending items and client companies) and the receipts that
// carry quote shares of the dossier's activities, with those shares and
// their seat shares; the control record counts the files that
// kControlloChiusura names.
DatiTrasmessi chiusuraTrasmessa(const QString& folder);

}  // namespace sample_services
