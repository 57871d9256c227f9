// The upgrade's step that loads downloaded decoding tables: the start-up
// installs it, and the driver tells it whether Direttiva is to be refilled
// from scratch.

#include "DriverFixture.h"
#include "schema/driver/UpgradeDriver.h"

#include <QList>

using DecodingTablesStepTest = DriverFixture;

TEST_F(DecodingTablesStepTest, TheInstalledLoadRunsAtEveryStartWithTheDirectiveMark) {
    QList<bool> calls;
    int directivesAtTheLoad = -1;
    ImpostaCaricamentoTabelleDecodifica([&](bool svuotaDirettiva) {
        calls << svuotaDirettiva;
        directivesAtTheLoad = rows("SELECT * FROM Direttiva").size();
    });
    const int directives = rows("SELECT * FROM Direttiva").size();
    ASSERT_GT(directives, 0);
    folder.writeText("direttiva.txt", "#60#,#2009#,#Nuova#\n");
    folder.writeText("installa.tab", "");

    expectEveryStartMessages();
    ASSERT_TRUE(start());
    // Decentrato was added at this start: the load is asked to replace the
    // directives, which are still there when it begins.
    EXPECT_EQ(calls, QList<bool>{true});
    EXPECT_EQ(directivesAtTheLoad, directives);

    expectEveryStartMessages();
    ASSERT_TRUE(start());
    EXPECT_EQ(calls, (QList<bool>{true, false}));
}
