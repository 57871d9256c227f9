#pragma once

#include "support/ServiceStandInReply.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace kl::test {
struct ReceivedRequest;
}

namespace sample_services {

// The consuntivo of the sample dossier as the central archive keeps it
// from its last send: the one the sample folder holds, read once.
struct ConsuntivoTrasmesso {
    // PROVVI_CONTROLLO.txt's record: the count of each file it names.
    QByteArray controllo;
    // The fourteen record files, in the order the re-download files them.
    QList<kl::test::ContainerFile> file;
};

// The header of the final report, the courses' reported hours and
// trainees, the consuntivo by macro-item, by activity and by client
// company, the client companies at the consuntivo stage, the trainees,
// enrolments (with their companies) and teachers as KL5500.mdb holds them,
// and the receipts that carry quote shares of the dossier's activities
// with those shares and their seat shares as the receipts database holds
// them. A sample without a consuntivo gives a control record that counts
// none, as the archive answers for a dossier never sent.
ConsuntivoTrasmesso consuntivoTrasmesso(const QString& folder);

// The reply of SCARICAR140CONSUNTIVO to a request: its operation
// "controllo" gets the control file, "scarico" the record files.
kl::test::ScriptedReply rispostaConsuntivo(const ConsuntivoTrasmesso& consuntivo,
                                           const kl::test::ReceivedRequest& richiesta);

}  // namespace sample_services
