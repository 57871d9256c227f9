#include "support/ScriptedDialogs.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <cstdlib>

using namespace kl;

namespace {

// The failures a piece of test code reports, kept away from the running test.
std::vector<std::string> failuresOf(const std::function<void()>& code) {
    ::testing::TestPartResultArray results;
    {
        ::testing::ScopedFakeTestPartResultReporter
            reporter(::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &results);
        code();
    }
    std::vector<std::string> messages;
    for (int i = 0; i < results.size(); ++i) messages.push_back(results.GetTestPartResult(i).message());
    return messages;
}

TEST(ScriptedDialogs, AnswersInOrderAndRecordsWhatWasShown) {
    ScriptedDialogs dlg;
    dlg.expectMessage("Continuare?").answer(Answer::No);
    dlg.expectMessageContaining("terminata").withTitle("Errore").withIcon(Icon::Critical);
    dlg.expectSaveFile("Salva").answer("/tmp/x.txt");
    dlg.expectFolder().answer("/tmp");
    dlg.expectPrinter().answer("Ufficio");

    EXPECT_EQ(MsgBox("Continuare?", vbYesNo + vbQuestion), Answer::No);
    EXPECT_EQ(MsgBox("La procedura verrà terminata.", vbCritical, "Errore"), Answer::Ok);
    EXPECT_EQ(dialogs().saveFile({"Salva con nome", "Testo|*.txt", "/tmp", "x.txt"}), "/tmp/x.txt");
    EXPECT_EQ(dialogs().chooseFolder({"Cartella", "/"}), "/tmp");
    EXPECT_EQ(dialogs().choosePrinter({}).printerName, "Ufficio");

    ASSERT_EQ(dlg.shown().size(), 5u);
    const auto& first = dlg.shown()[0];
    EXPECT_EQ(first.buttons, Buttons::YesNo);
    EXPECT_EQ(first.icon, Icon::Question);
    EXPECT_EQ(first.answer, Answer::No);
    EXPECT_EQ(dlg.shown()[2].text, "Testo|*.txt");
    EXPECT_EQ(dlg.shown()[2].folder, "/tmp");
    EXPECT_EQ(dlg.messages(), QStringList({"Continuare?", "La procedura verrà terminata."}));
}

TEST(ScriptedDialogs, WithoutAnAnswerTheDefaultButtonOrCancelIsChosen) {
    ScriptedDialogs dlg;
    dlg.expectMessage("Sovrascrivere?");
    dlg.expectOpenFile();
    EXPECT_EQ(MsgBox("Sovrascrivere?", vbYesNo + vbDefaultButton2), Answer::No);
    EXPECT_EQ(dialogs().openFile({}), "");
}

TEST(ScriptedDialogs, UnscriptedMessageFailsTheTestWithItsText) {
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedDialogs dlg;
            MsgBox("Impossibile trovare il file KL5500.ini", vbCritical);
        },
        "Impossibile trovare il file KL5500.ini");
}

// A box nobody scripted is never answered Retry, so a loop that offers its
// step again ends at once; its other boxes get their default button.
TEST(ScriptedDialogs, AnUnscriptedBoxIsNeverAnsweredRetry) {
    const struct {
        int buttons;
        Answer answer;
    } casi[] = {{vbRetryCancel, Answer::Cancel},
                {vbAbortRetryIgnore + vbDefaultButton2, Answer::Abort},
                {vbYesNo, Answer::Yes},
                {vbOKCancel + vbDefaultButton2, Answer::Cancel}};
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.buttons);
        Answer risposta = Answer::Ok;
        const auto failures = failuresOf([&] {
            ScriptedDialogs dlg;
            risposta = MsgBox("Il file è già in uso.", caso.buttons);
        });
        EXPECT_EQ(risposta, caso.answer);
        ASSERT_EQ(failures.size(), 1u);
        EXPECT_NE(failures[0].find("Il file è già in uso."), std::string::npos);
    }
}

// The same unscripted box again and again is a loop on the fault: the test
// program stops at once, naming the box.
TEST(ScriptedDialogsDeathTest, AnUnscriptedBoxShownOverAndOverStopsTheProgram) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            ScriptedDialogs dlg;
            for (int i = 0; i < 1000; ++i) MsgBox("Riprovare la copia?", vbYesNo, "Copia");
            std::_Exit(0);
        },
        ::testing::ExitedWithCode(1), "Riprovare la copia\\?.*loops");
}

TEST(ScriptedDialogs, ScriptedMessageNeverShownFailsAtTheEnd) {
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedDialogs dlg;
            dlg.expectMessage("Operazione completata");
        },
        "Operazione completata");
}

TEST(ScriptedDialogs, VerifyReportsLeftoversOnceAndForgetsThem) {
    const auto failures = failuresOf([] {
        ScriptedDialogs dlg;
        dlg.expectMessage("uno");
        dlg.expectInputBox("due");
        dlg.verify();
    });
    ASSERT_EQ(failures.size(), 2u);
    EXPECT_NE(failures[0].find("uno"), std::string::npos);
    EXPECT_NE(failures[1].find("due"), std::string::npos);
}

TEST(ScriptedDialogs, DifferentTextFailsButKeepsTheScriptInStep) {
    const auto failures = failuresOf([] {
        ScriptedDialogs dlg;
        dlg.expectMessage("Testo atteso").answer(Answer::Yes);
        dlg.expectMessage("Secondo");
        EXPECT_EQ(MsgBox("Testo diverso", vbYesNo), Answer::Yes);
        MsgBox("Secondo");
    });
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_NE(failures[0].find("Testo atteso"), std::string::npos);
    EXPECT_NE(failures[0].find("Testo diverso"), std::string::npos);
}

TEST(ScriptedDialogs, ExpectedPropertiesAreChecked) {
    const auto failures = failuresOf([] {
        ScriptedDialogs dlg;
        dlg.expectMessage("x")
            .withTitle("Titolo")
            .withIcon(Icon::Critical)
            .withButtons(Buttons::YesNo)
            .withDefault(DefaultButton::Second);
        MsgBox("x", vbOKCancel + vbInformation, "Altro");
    });
    EXPECT_EQ(failures.size(), 4u);
}

TEST(ScriptedDialogs, AnswerThatTheBoxDoesNotOfferFails) {
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedDialogs dlg;
            dlg.expectMessage("Salvare?").answer(Answer::Cancel);
            MsgBox("Salvare?", vbYesNo);
        },
        "not a button");
}

TEST(ScriptedDialogs, DialogOfAnotherKindFails) {
    const auto failures = failuresOf([] {
        ScriptedDialogs dlg;
        dlg.expectInputBox("Numero");
        MsgBox("Attenzione");
    });
    // The box is unexpected, and the input box it stood for is never shown.
    ASSERT_EQ(failures.size(), 2u);
    EXPECT_NE(failures[0].find("Attenzione"), std::string::npos);
}

TEST(ScriptedDialogs, ActionRunsWhileTheDialogIsUp) {
    ScriptedDialogs dlg;
    bool ran = false;
    size_t recorded = 0;
    dlg.expectMessage("Attendere").andDo([&] {
        ran = true;
        recorded = dlg.shown().size();
    });
    MsgBox("Attendere");
    EXPECT_TRUE(ran);
    EXPECT_EQ(recorded, 1u);
}

}  // namespace
