#pragma once

#include <QList>
#include <QString>

namespace kl::test {
class ServiceStandIn;
struct ContainerFile;
}  // namespace kl::test

namespace sample_services {

// Scripts the stand-in with the replies of the region's services for the
// sample dossier (operator A 417, dossier 2009/1234) of the program folder,
// at the paths that its KL5500.ini names: this program version is the latest,
// the operator's code is unchanged, the identity is recognised, the periods
// and the courses' ends pass their checks, the dossier list holds the
// operator's dossiers as KL5500.mdb holds them, the final report's data are
// the dossier's activities, trainees, enrolments, modules' hours, CUP codes
// and teachers as KL5500.mdb holds them (under a directive that manages
// client companies or asks for an auditor also the enrolments' companies,
// the courses' paths, the characteristics and the inspection reports, and
// the client companies from their own service), the dossier download holds
// the approved expenses that the folder's KL5500.mdb holds, the partners and
// delegable items are those of the receipts database, the decoding tables
// need no update, no unlock request is pending, the central archive holds
// the dossier's consuntivo as the sample holds it (TransmittedConsuntivo.h),
// and every upload and registration of a DPS or R/1 file succeeds. The dossier's central state
// (the auditor request's date, the stage of its activities) is the one the
// sample left, as the auditor request and the consuntivo's registration
// received since then change it; an auditor request is taken; the
// release-of-balance report's central data, number, print record and the
// instalments paid are the sample's, and its PDF is made from them; each
// activity is a check-list operation of its own, with its data, the
// dossier's check-list number and two items a list; the offices' verdicts
// on the dossier's receipts are those the receipts database holds
// (OfficeVerdicts.h); the auditor's certification form is published. Reads
// KL5500.mdb and the receipts database: the program must not hold them yet.
void script(kl::test::ServiceStandIn& services, const QString& folder);

// The files of the final report's data (RenCorsi.tx1, RenAnag.tx1, ...) as
// the central archive gives them back for the sample dossier of the folder.
QList<kl::test::ContainerFile> finalReportFiles(const QString& folder);

// One service URL of KL5500.ini.
struct Setting {
    QString section;
    QString key;
    QString value;
};

// Points the settings file at the stand-in: every service URL whose host
// is one of the installation's placeholder hosts or this machine (a
// stand-in of an earlier run) starts with `baseUrl` instead, its path kept.
// Returns the settings as they were, for restore().
QList<Setting> pointAt(const QString& iniPath, const QString& baseUrl);

// Writes the settings back as they were.
void restore(const QString& iniPath, const QList<Setting>& settings);

}  // namespace sample_services
