#include "transmission/ActivityCode.h"

#include "core/Globals.h"
#include "platform/base/EndProgram.h"
#include "support/ScriptedDialogs.h"

#include <gtest/gtest.h>

namespace {

class ActivityCodeTest : public ::testing::Test {
protected:
    ~ActivityCodeTest() override { g_DirettivaMultiop = false; }
    ScriptedDialogs dialogs;
};

TEST_F(ActivityCodeTest, MultiOperationCodeIsSplitAtItsDash) {
    g_DirettivaMultiop = true;
    EXPECT_EQ(EstraiPrefissoCodiceAttivita(QStringLiteral("X"), QStringLiteral("A123-4")), QStringLiteral("A"));
    EXPECT_EQ(EstraiSuffissoCodiceAttivita(99, QStringLiteral("A123-4")), 123);
    EXPECT_EQ(EstraiProgrAttivita(QStringLiteral("A123-4")), 4);
    EXPECT_EQ(EstraiProgrAccorp(2, QStringLiteral("A123-4")), 2);
    // The merge progressive does not check a numeric code.
    EXPECT_EQ(EstraiProgrAccorp(3, QStringLiteral("12")), 3);
}

TEST_F(ActivityCodeTest, NumericCodeOfAMultiOperationDirectiveEndsTheProgram) {
    g_DirettivaMultiop = true;
    const QString anomalia = QStringLiteral(
        "ANOMALIA: in costruzione record tipo B, progressivo attività non valido. Contattare il servizio di "
        "assistenza V.M.T. riportando questo messaggio.");
    for (const auto& chiama :
         std::initializer_list<std::function<void()>>{[] {
                                                          EstraiPrefissoCodiceAttivita(QStringLiteral("X"),
                                                                                       QStringLiteral("12"));
                                                      },
                                                      [] { EstraiSuffissoCodiceAttivita(1, QStringLiteral("12")); },
                                                      [] { EstraiProgrAttivita(QStringLiteral("12")); }}) {
        dialogs.expectMessage(anomalia).withTitle(QStringLiteral("KL5500")).withIcon(kl::Icon::Critical);
        EXPECT_THROW(chiama(), kl::ProgramEnded);
        kl::forgetProgramEnd();
    }
}

TEST_F(ActivityCodeTest, OtherDirectivesTakeGroupAndOperator) {
    EXPECT_EQ(EstraiPrefissoCodiceAttivita(QStringLiteral("X"), QStringLiteral("12")), QStringLiteral("X"));
    EXPECT_EQ(EstraiSuffissoCodiceAttivita(45, QStringLiteral("12-3")), 45);
    EXPECT_EQ(EstraiProgrAttivita(QStringLiteral("12")), 12);
    EXPECT_EQ(EstraiProgrAccorp(5, QStringLiteral("12")), 5);
    EXPECT_EQ(EstraiProgrAttivita(QStringLiteral("12-3")), 12);
    EXPECT_EQ(EstraiProgrAccorp(5, QStringLiteral("12-3")), 3);
}

TEST_F(ActivityCodeTest, UnreadableCodeShowsTheErrorAndGivesZero) {
    dialogs.expectMessage(QStringLiteral("5 - Chiamata di routine o argomento non validi"))
        .withTitle(QStringLiteral("KL5500"))
        .withIcon(kl::Icon::Critical);
    EXPECT_EQ(EstraiProgrAttivita(QStringLiteral("A12")), 0);
    dialogs.expectMessage(QStringLiteral("5 - Chiamata di routine o argomento non validi"))
        .withTitle(QStringLiteral("KL5500"));
    EXPECT_EQ(EstraiProgrAccorp(4, QStringLiteral("A12")), 0);
    g_DirettivaMultiop = true;
    dialogs.expectMessage(QStringLiteral("13 - Tipo non corrispondente")).withTitle(QStringLiteral("KL5500"));
    EXPECT_EQ(EstraiSuffissoCodiceAttivita(1, QStringLiteral("AB1-2")), 0);
    // The prefix is the first character whatever follows.
    EXPECT_EQ(EstraiPrefissoCodiceAttivita(QStringLiteral("X"), QStringLiteral("A12")), QStringLiteral("A"));
}

}  // namespace
