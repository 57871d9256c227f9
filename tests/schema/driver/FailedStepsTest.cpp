#include "DriverFixture.h"

#include "core/Globals.h"
#include "platform/base/EndProgram.h"
#include "platform/db/Database.h"
#include "platform/db/Field.h"
#include "platform/db/StatementFailure.h"
#include "platform/db/TableDef.h"
#include "platform/ui/RunMode.h"
#include "maintenance/ExistenceChecks.h"
#include "schema/upgrade/SmallSteps.h"

#include <QFile>

namespace {

const QString kTail =
    QStringLiteral(" Impossibile continuare. Contattare il servizio di assistenza V.M.T. riportando questo messaggio.");

}  // namespace

// A step that fails ends the program with its message (or stops the start-up
// through its error handler); the steps before it stay done, the failed step
// leaves nothing behind, and the next starts reach the reviewed structure.
class FailedStepsTest : public DriverFixture {
protected:
    bool hasField(const QString& table, const QString& field) {
        for (const auto& f : db().tableDefs()[table]->fields())
            if (f->name() == field) return true;
        return false;
    }
    QStringList fieldNames(const QString& table) {
        QStringList names;
        for (const auto& f : db().tableDefs()[table]->fields()) names << f->name();
        return names;
    }
    int sizeOf(const QString& table, const QString& field) { return db().tableDefs()[table]->fields()[field]->size(); }

    // Two clean starts after the failure: the structure is the reviewed one.
    void resumeToTheReviewedStructure() {
        dialogs.verify();
        expectEveryStartMessages();
        ASSERT_TRUE(start());
        expectEveryStartMessages();
        ASSERT_TRUE(start());
        EXPECT_EQ(catalogue(), reviewedListing());
    }
};

TEST_F(FailedStepsTest, AFailedWideningEndsTheProgramWithItsMessage) {
    // Step 20 first widens Operatore.IndirSL.
    dialogs.expectMessageContaining(QStringLiteral(" in routine EditFLength.")).withTitle("EditFLength");
    dialogs
        .expectMessage(QStringLiteral("Errore in aggiornamento tabella Operatore, aumento del campo 'IndirSL'.") +
                       kTail)
        .withTitle("KL5500")
        .withIcon(kl::Icon::Critical);
    const QStringList operatore = fieldNames("Operatore");
    {
        kl::db::StatementFailure failure(QStringLiteral("ALTER COLUMN [IndirSL]"), 0, 3035,
                                         kl::db::StatementFailure::Level::Program);
        EXPECT_THROW(start(), kl::ProgramEnded);
        ASSERT_TRUE(failure.fired());
    }
    EXPECT_TRUE(hasField("Rendiconti", "EmailAmmRend"));     // step 19 done
    EXPECT_TRUE(hasField("Corsi_Spese_Approvate", "Euro"));  // step 18 done
    EXPECT_EQ(sizeOf("Operatore", "IndirSL"), 40);           // step 20 undone
    EXPECT_EQ(fieldNames("Operatore"), operatore);
    EXPECT_EQ(sizeOf("AllieviAnagrafica", "IndirRes"), 40);
    EXPECT_FALSE(hasField("Rendiconti", "IdRevisore"));  // step 21 not reached
    resumeToTheReviewedStructure();
}

TEST_F(FailedStepsTest, AFieldGroupThatFailsHalfWayIsUndoneWhole) {
    // Step 34 adds five fields to Corsi; the third fails.
    dialogs.expectMessageContaining(QStringLiteral("AddField - Errore  3035 --> ")).withTitle("AddField");
    dialogs
        .expectMessage(
            QStringLiteral("Errore in aggiornamento tabella Corsi, aggiunta del campo CommittentiGestitiRicon.") +
            kTail)
        .withTitle("KL5500")
        .withIcon(kl::Icon::Critical);
    {
        kl::db::StatementFailure failure(QStringLiteral("SET \"CommittentiGestitiRicon\" = 'N'"));
        EXPECT_THROW(start(), kl::ProgramEnded);
        ASSERT_TRUE(failure.fired());
    }
    EXPECT_TRUE(EsisteTabella("Caratteristiche"));  // step 33 done
    for (const char* field : {"CodPercorso", "CommittentiGestiti", "CommittentiGestitiRicon"})
        EXPECT_FALSE(hasField("Corsi", field)) << field;
    resumeToTheReviewedStructure();
}

TEST_F(FailedStepsTest, AFailedTableCreationEndsTheProgramWithItsMessage) {
    dialogs
        .expectMessage(QStringLiteral("Errore nella creazione della tabella SbloccoPratica. Contattare il servizio di "
                                      "assistenza V.M.T. riportando questo messaggio."))
        .withTitle("KL5500")
        .withIcon(kl::Icon::Critical);
    {
        kl::db::StatementFailure failure(QStringLiteral("CREATE TABLE \"main\".\"SbloccoPratica\""));
        EXPECT_THROW(start(), kl::ProgramEnded);
        ASSERT_TRUE(failure.fired());
    }
    EXPECT_TRUE(hasField("AllieviIscrizioni", "DescArticolo"));  // step 73 done
    EXPECT_FALSE(EsisteTabella("SbloccoPratica"));
    EXPECT_FALSE(EsisteTabella("SbloccoTipologia"));  // step 76 not reached
    resumeToTheReviewedStructure();
}

TEST_F(FailedStepsTest, AFailedEuroStepEndsTheProgramWithItsMessageAndPutsTheDatabaseBack) {
    dialogs.expectMessageContaining(QStringLiteral("Errore irreversibile in 'Euro': "));
    {
        kl::db::StatementFailure failure(QStringLiteral("jet_div(\"importo\""));
        EXPECT_THROW(start(), kl::ProgramEnded);
        ASSERT_TRUE(failure.fired());
    }
    // The step closed the database to put its copy back; the next start
    // opens it again.
    g_dbKL5500 = program.openLocal();
    EXPECT_TRUE(EsisteTabella("Pratica_Rata"));                  // step 15 done
    EXPECT_TRUE(hasField("Centri_di_Costo", "Concorre_Fonti"));  // step 14 done
    EXPECT_FALSE(hasField("Corsi_Spese_Approvate", "Euro"));     // the conversion undone
    EXPECT_FALSE(hasField("Rendiconti", "EmailRend"));           // step 19 not reached
    resumeToTheReviewedStructure();
}

// The recoding of the suppression causes: the causes are raised, then the
// courses' references; a failure of the second leaves both as they were, so
// no course points at a code that no longer exists.
TEST_F(FailedStepsTest, AFailedDataCorrectionStopsTheStartUpWithNothingOfItDone) {
    expectEveryStartMessages();
    ASSERT_TRUE(start());
    sql("UPDATE CausaleSoppressione SET CodCausale = 7");
    sql("UPDATE Corsi SET CausaleSoppressione = 7 WHERE IdAttivita = 1002");

    expectEveryStartMessages();
    dialogs.expectMessageContaining(QStringLiteral("Sè è verificato il seguente errore bloccante: \r\n3035\r\n"))
        .withIcon(kl::Icon::Critical);
    {
        kl::db::StatementFailure failure(QStringLiteral("UPDATE \"Corsi\" SET \"CausaleSoppressione\""));
        EXPECT_FALSE(start());
        ASSERT_TRUE(failure.fired());
    }
    EXPECT_EQ(rows("SELECT CodCausale FROM CausaleSoppressione"), QStringList{"7"});
    EXPECT_EQ(rows("SELECT CausaleSoppressione FROM Corsi WHERE IdAttivita = 1002"), QStringList{"7"});

    dialogs.verify();
    expectEveryStartMessages();
    ASSERT_TRUE(start());
    EXPECT_EQ(rows("SELECT CodCausale FROM CausaleSoppressione"), QStringList{"107"});
    EXPECT_EQ(rows("SELECT CausaleSoppressione FROM Corsi WHERE IdAttivita = 1002"), QStringList{"107"});
}

// A count of the causes above 100 that fails would read as "none" and raise
// again codes already raised: the step fails instead.
TEST_F(FailedStepsTest, AFailedCountOfTheRaisedCausesChangesNoCode) {
    expectEveryStartMessages();
    ASSERT_TRUE(start());
    sql("INSERT INTO CausaleSoppressione (CodCausale, Descrizione) VALUES (5, 'Nuova')");

    expectEveryStartMessages();
    dialogs.expectMessage(QStringLiteral("Risorse di sistema esaurite."));
    dialogs.expectMessageContaining(QStringLiteral("Sè è verificato il seguente errore bloccante: "));
    {
        kl::db::StatementFailure failure(QStringLiteral("FROM \"Causalesoppressione\""));
        EXPECT_FALSE(start());
        ASSERT_TRUE(failure.fired());
    }
    EXPECT_EQ(rows("SELECT CodCausale FROM CausaleSoppressione ORDER BY CodCausale"), (QStringList{"5", "101"}));

    dialogs.verify();
    expectEveryStartMessages();
    ASSERT_TRUE(start());
    EXPECT_EQ(rows("SELECT CodCausale FROM CausaleSoppressione"), QStringList{"101"});
}

// With the command line "DEBUG" the count is made again after its message
// alone, without a "RESUME" box, and the recoding goes on.
TEST_F(FailedStepsTest, UnderDebugTheCountOfTheRaisedCausesIsMadeAgainAfterItsMessage) {
    expectEveryStartMessages();
    ASSERT_TRUE(start());
    sql("INSERT INTO CausaleSoppressione (CodCausale, Descrizione) VALUES (5, 'Nuova')");

    kl::setRawCommandLine(QStringLiteral("DEBUG"));
    expectEveryStartMessages();
    dialogs.expectMessage(QStringLiteral("Risorse di sistema esaurite."));
    {
        kl::db::StatementFailure failure(QStringLiteral("FROM \"Causalesoppressione\""));
        EXPECT_TRUE(start());
        ASSERT_TRUE(failure.fired());
    }
    dialogs.verify();
    EXPECT_EQ(rows("SELECT CodCausale FROM CausaleSoppressione ORDER BY CodCausale"), QStringList{"101"});
}

// With the command line "DEBUG" the start-up offers "RESUME" after an error
// and runs the whole upgrade again, which then completes.
TEST_F(FailedStepsTest, UnderDebugAFailedStepIsRetriedByRunningTheUpgradeAgain) {
    kl::setRawCommandLine(QStringLiteral("DEBUG"));
    expectEveryStartMessages();
    dialogs.expectMessage(QStringLiteral("RESUME")).answer(kl::Answer::Ok);
    expectEveryStartMessages();
    {
        kl::db::StatementFailure failure(QStringLiteral("UPDATE \"Corsi\" SET \"CausaleSoppressione\""));
        EXPECT_TRUE(start());
        ASSERT_TRUE(failure.fired());
    }
    EXPECT_EQ(rows("SELECT CodCausale FROM CausaleSoppressione"), QStringList{"101"});
    expectEveryStartMessages();
    ASSERT_TRUE(start());
    EXPECT_EQ(catalogue(), reviewedListing());
}
