#pragma once

#include <QString>

#include <array>

namespace sample_services {

// The offices' verdicts on the sample dossier's receipts as its receipts
// database holds them (GIUST_NON_AMMISSIBILI): the offices examined every
// receipt of the operator that has a quote share on one of the dossier's
// activities, one line each in key order; a receipt is not admissible when
// the database holds it so (Ammissibile "N"), its line then carrying the
// file's mark of that and the office's note, and admissible otherwise, its
// verdict field empty.
struct OfficeVerdicts {
    QString file;                             // the file's name in the reply
    std::array<const char16_t*, 13> columns;  // what each field is made of
    QString from;                             // the receipts, "%1" standing for the dossier
};

OfficeVerdicts officeVerdicts();

}  // namespace sample_services
