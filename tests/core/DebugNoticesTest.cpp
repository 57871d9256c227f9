#include "core/DebugNotices.h"

#include "core/ProgramVersion.h"
#include "platform/ui/RunMode.h"
#include "support/ScriptedDialogs.h"

#include <gtest/gtest.h>

namespace {

class DebugNoticesTest : public ::testing::Test {
protected:
    ~DebugNoticesTest() override {
        g_ModoEsecuzione.clear();
        resetVersioneProgramma();
    }
    void runIn(const QString& mode, const VersioneProgramma& version) {
        g_ModoEsecuzione = mode;
        impostaVersioneProgramma(version);
    }
    ScriptedDialogs dlg;
};

TEST_F(DebugNoticesTest, MsgDebugNeverShows) {
    for (const QString mode : {"DEBUG", "FUNZIONARIO", ""}) {
        g_ModoEsecuzione = mode;
        MsgDebug("valore letto");
    }
    EXPECT_TRUE(dlg.shown().empty());
}

TEST_F(DebugNoticesTest, MsgDebugVersioneShowsOnlyInTheGivenVersionInDebug) {
    dlg.expectMessage("nuovo calcolo").withTitle("(Messaggio visibile solo in DEBUG)").withIcon(kl::Icon::Information);
    runIn("DEBUG", {6, 4, 2});
    MsgDebugVersione("nuovo calcolo", 642);
    MsgDebugVersione("altra versione", 643);
    runIn("FUNZIONARIO", {6, 4, 2});
    MsgDebugVersione("altro modo", 642);
    dlg.verify();
    EXPECT_EQ(dlg.shown().size(), 1u);
}

TEST_F(DebugNoticesTest, MsgDebugDichiarazioneComparesTheVersionText) {
    dlg.expectMessage("587 - quadrimestre 99").withIcon(kl::Icon::None).withTitle(kl::applicationTitle());
    runIn("DEBUG", {5, 8, 7});
    MsgDebugDichiarazione("587", "quadrimestre 99");
    MsgDebugDichiarazione("5.8.7", "non mostrato");
    runIn("", {5, 8, 7});
    MsgDebugDichiarazione("587", "non mostrato");
    dlg.verify();
    EXPECT_EQ(dlg.shown().size(), 1u);
}

TEST_F(DebugNoticesTest, AvvisoCodiceDaTestareInEveryDebugRun) {
    dlg.expectMessage("ramo da testare").withTitle("(MODIFICA AL CODICE DA TESTARE )").withIcon(kl::Icon::Information);
    runIn("DEBUG", {1, 0, 0});
    AvvisoCodiceDaTestare("ramo da testare");
    runIn("FUNZIONARIO", {1, 0, 0});
    AvvisoCodiceDaTestare("non mostrato");
    dlg.verify();
    EXPECT_EQ(dlg.shown().size(), 1u);
}

TEST(ProgramVersion, NumberAndTextOfTheThreeParts) {
    EXPECT_EQ(numeroVersione({6, 4, 2}), 642);
    EXPECT_EQ(testoVersione({5, 8, 7}), "587");
}

}  // namespace
