// "Gestione Sblocco Pratica" of the final report on the sample of a
// completed final report whose transmitted consuntivo was downloaded again
// (so that the consuntivo counts as printed), with the region's services
// played by the sample's stand-in: the unlock request of the consuntivo is
// sent, read back and recorded.

#include "ProgramCopy.h"
#include "SampleServicesProcess.h"

#include "support/fixtures/DatabaseListing.h"
#include "support/fixtures/ProgramFolderBuilder.h"

#include <QDate>
#include <gtest/gtest.h>

namespace {

using kl::test::expectSaidInOrder;
using kl::test::ProgramCopy;
using kl::test::walk;
using kl::test::Walked;

TEST(UnlockWalk, TheConsuntivosUnlockRequestIsSentAndRecorded) {
    ProgramCopy copy(ProgramCopy::Sample::CompleteFinalReport);
    const Walked riscarico = walk(copy, QStringLiteral("riscarico"), {});
    expectSaidInOrder(riscarico.said, {"L' operazione di acquisizione è stata ultimata con successo."});
    qputenv("KL_WALK", QByteArrayLiteral("entra|Main|CmdRendiconto|FrmRendiconti\n"
                                         "entra|FrmRendiconti|cmdSbloccoPratica|frmSbloccoPratica\n"
                                         "scrivi|frmSbloccoPratica|txtMotivazioneCO|Errata imputazione di una spesa\n"
                                         "clic|frmSbloccoPratica|cmdRichiestaCO|Sì\n"
                                         "leggi|frmSbloccoPratica|txtDataRichiestaCO\n"
                                         "leggi|frmSbloccoPratica|txtStatoRichiestaCO\n"
                                         "lascia|frmSbloccoPratica\n"
                                         "lascia|FrmRendiconti"));
    const Walked walked = walk(copy, QStringLiteral("giro"), {});
    qunsetenv("KL_WALK");
    const QString oggi = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
    expectSaidInOrder(walked.said,
                      {"walk FrmRendiconti.cmdSbloccoPratica: in frmSbloccoPratica",
                       "walk frmSbloccoPratica.cmdRichiestaCO: clicking", "box \"Conferma invio richiesta.\"",
                       "box \"Scarico Dati\"", "walk frmSbloccoPratica.cmdRichiestaCO: back",
                       "walk frmSbloccoPratica.txtDataRichiestaCO: text \"" + oggi + "\"",
                       "walk frmSbloccoPratica.txtStatoRichiestaCO: text \"RICHIESTA SBLOCCO PRATICA\"", "walk: done"});
    for (const char* service : {"SbloccoR1Leggi", "SbloccoR1Scrivi"})
        EXPECT_TRUE(walked.answered.contains(
            QStringLiteral("POST /dud/procedure-sw/KL5500/serKL5500_%1.jsp").arg(QLatin1String(service))))
            << service << "\n"
            << walked.answered.join('\n').toStdString();
    for (const char* never : {"Anomalia nel servizio", "fallita", "non è andata a buon fine"})
        EXPECT_FALSE(walked.said.contains(QString::fromUtf8(never))) << never << "\n" << walked.said.toStdString();
    EXPECT_EQ(kl::test::rowLines(*kl::test::ProgramFolderBuilder(copy.folder()).openLocal(),
                                 QStringLiteral(
                                     "SELECT TipologiaSblocco, StatoSblocco, Motivazione FROM SbloccoPratica "
                                     "WHERE ConvChiaveUtente = '2009/1234'")),
              QStringList{QStringLiteral("'CO'\t'1'\t'Errata imputazione di una spesa'")})
        << walked.said.toStdString();
}

}  // namespace
