#include "UpgradeFixture.h"

#include "platform/db/Database.h"
#include "schema/upgrade/ActivityNumbering.h"
#include "schema/upgrade/CourseCodingFields.h"
#include "schema/upgrade/DirectiveTable.h"
#include "schema/upgrade/EuroConversion.h"
#include "schema/upgrade/MacroItemTable.h"
#include "schema/upgrade/SmallSteps.h"

#include <QFile>

// The steps of this family in the order the start-up runs them, on the
// installed database: the first start changes it, a second start finds
// nothing to change and copies no file.
class StepsInOrderTest : public UpgradeFixture {
protected:
    void start() {
        ModificaNoteVerbali();
        Crea_DirettiveMultiOp();
        bool cdcMs = false;
        Ricrea_CdC_Ms(cdcMs);
        ASSERT_TRUE(cdcMs);
        AggiornaTabellaDirettiva();
        Euro();
        ModificaProgrAttivita();
        AggIdAttInQueries();
        AggPrintQueries();
        if (db().tableDefs()["Corsi"]->fields()["CodAsse"]->size() < 10) AggiornaCodiciAsseMisuraAzione();
        AggiungiQuadrimestre60();
        Crea_AAAnomaliaSpesa_35_6();
        AggiornaRelazioneCausaleSoppressione();
    }
};

TEST_F(StepsInOrderTest, ASecondStartChangesNothing) {
    const QString installed = picture();
    start();
    const QString upgraded = picture();
    EXPECT_NE(upgraded, installed);
    // The stored queries the steps rewrote still open on the new structure.
    for (const QString& q :
         QStringList{"Qry_Spese_Sostenute", "Qry_Stampa2C", "Qry_Corsi_Spese_Approvate", "QuerySituazioneCorsi"})
        EXPECT_NO_THROW(rows("SELECT * FROM " + q)) << q.toStdString();
    EXPECT_EQ(columns("QuerySituazioneCorsi").last(), "IdAttivita");

    QFile::remove(folder.filePath("KL5500.bak"));
    start();
    EXPECT_EQ(picture(), upgraded);
    EXPECT_FALSE(QFile::exists(folder.filePath("KL5500.bak")));
    EXPECT_TRUE(dialogs.shown().empty());
}
