// The withdrawal of an activity that has started, as a user makes it in
// section 1 of the final report on the sample folder: "Non Rendicontato"
// ticked, a suppression cause chosen from those the window offers and its
// date typed, then "Conferma", which saves the activity as withdrawn (the
// region's services played by the sample's stand-in).

#include "ProgramCopy.h"
#include "SampleServicesProcess.h"

#include "core/ValueConversions.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "support/fixtures/ProgramFolderBuilder.h"

#include <QProcess>
#include <gtest/gtest.h>

namespace {

using kl::test::ProgramCopy;

TEST(WithdrawalWalk, TheSectionOneWindowSavesTheCourseWithdrawnWithTheCauseChosen) {
    ProgramCopy copy;
    kl::test::closingDeclarationsSent(copy);
    // The final report asks the central archives about the courses' ends.
    kl::test::SampleServices services(copy.folder());
    ASSERT_FALSE(services.baseUrl().isEmpty()) << "the sample's stand-in did not start";
    qputenv("KL_WALK", QByteArrayLiteral("entra|Main|CmdRendiconto|FrmRendiconti\n"
                                         "entra|FrmRendiconti|cmdSez1|Sez1_SelCorso\n"
                                         "scegli|Sez1_SelCorso|cmbCorsi|1\n"
                                         "entra|Sez1_SelCorso|CmdConfer|Sez1_Consuntivo\n"
                                         "clic|Sez1_Consuntivo|chkNonRendicontato\n"
                                         "scegli|Sez1_Consuntivo|cmbCausaleSoppr|2\n"
                                         "scrivi|Sez1_Consuntivo|txtDataSopprGG|15\n"
                                         "scrivi|Sez1_Consuntivo|txtDataSopprMM|06\n"
                                         "scrivi|Sez1_Consuntivo|txtDataSopprAA|2009\n"
                                         "clic|Sez1_Consuntivo|CmdConfer\n"
                                         "lascia|Sez1_SelCorso\n"
                                         "lascia|FrmRendiconti"));
    const auto run = copy.start(QStringLiteral("giro"));
    qunsetenv("KL_WALK");
    ASSERT_TRUE(run->waitForFinished(120000));
    const QString said = QString::fromUtf8(run->readAllStandardOutput());
    EXPECT_EQ(run->exitCode(), 0) << said.toStdString();
    kl::test::expectSaidInOrder(
        said, {"walk Sez1_SelCorso.CmdConfer: in Sez1_Consuntivo", "walk Sez1_Consuntivo.chkNonRendicontato: clicking",
               "walk Sez1_Consuntivo.cmbCausaleSoppr: line 2 \"110 Ritiro per numero di allievi insufficiente\"",
               "box \"ATTENZIONE\": Per l'attività formativa sono state dichiarate delle spese in Dichiarazione "
               "Costi. Continuare comunque con il ritiro dell'attività dal rendiconto?",
               "walk Sez1_Consuntivo.CmdConfer: closed Sez1_Consuntivo", "walk: done"});
    for (const char* never : {"Indicare la causale soppressione", "Indicare una data di soppressione valida"})
        EXPECT_FALSE(said.contains(QString::fromUtf8(never))) << never << "\n" << said.toStdString();
    const auto db = kl::test::ProgramFolderBuilder(copy.folder()).openLocal();
    const auto corso = db->openRecordset(QStringLiteral(
        "SELECT Rendicontato, CausaleSoppressione, Format(DataSoppressione, 'dd/mm/yyyy') FROM Corsi WHERE "
        "IdAttivita = 1001"));
    ASSERT_FALSE(corso->eof());
    EXPECT_EQ(VarianteInStringa(corso->field(0)), QStringLiteral("N"));
    EXPECT_EQ(VarianteInStringa(corso->field(1)), QStringLiteral("110"));
    EXPECT_EQ(VarianteInStringa(corso->field(2)), QStringLiteral("15/06/2009"));
}

}  // namespace
