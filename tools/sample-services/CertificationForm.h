#pragma once

#include <QByteArray>
#include <QString>

namespace kl::test {
class ServiceStandIn;
}

namespace sample_services {

// The auditor's certification form as the region publishes it: one
// document for every dossier, which the auditor fills in (the dossier, the
// auditor as the auditor register names them, the registration in the
// auditors' register, the outcome, the date and the signature). It is a
// word-processor document in rich text (Windows-1252), which the word
// processors open under the ".doc" name it is published by.
QByteArray certificationForm();

// Publishes the form at the address of the settings file's section
// "CERTIFICAZIONE REVISORE": its "SCARICO" followed by its "NOMEDOC".
void publishCertificationForm(kl::test::ServiceStandIn& services, const QString& iniPath);

}  // namespace sample_services
