#include "platform/ui/Dialogs.h"

#include "platform/base/AppError.h"
#include "support/ScriptedDialogs.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

using namespace kl;

namespace {

struct StyleCase {
    int style;
    Buttons buttons;
    Icon icon;
    DefaultButton defaultButton;
    Answer defaultAnswer;
};

class MessageStyle : public ::testing::TestWithParam<StyleCase> {};

TEST_P(MessageStyle, CombinedNumberGivesButtonsIconDefault) {
    const StyleCase c = GetParam();
    const MessageRequest request = MessageRequest::fromStyle("testo", c.style);
    EXPECT_EQ(request.buttons, c.buttons);
    EXPECT_EQ(request.icon, c.icon);
    EXPECT_EQ(request.defaultButton, c.defaultButton);
    EXPECT_EQ(defaultAnswer(request), c.defaultAnswer);
}

INSTANTIATE_TEST_SUITE_P(
    Styles, MessageStyle,
    ::testing::Values(StyleCase{0, Buttons::Ok, Icon::None, DefaultButton::First, Answer::Ok},
                      StyleCase{vbCritical, Buttons::Ok, Icon::Critical, DefaultButton::First, Answer::Ok},
                      StyleCase{vbYesNo + vbQuestion + vbDefaultButton2, Buttons::YesNo, Icon::Question,
                                DefaultButton::Second, Answer::No},
                      StyleCase{vbYesNoCancel + vbExclamation + vbDefaultButton3, Buttons::YesNoCancel,
                                Icon::Exclamation, DefaultButton::Third, Answer::Cancel},
                      StyleCase{vbAbortRetryIgnore + vbDefaultButton2, Buttons::AbortRetryIgnore, Icon::None,
                                DefaultButton::Second, Answer::Retry},
                      StyleCase{vbRetryCancel + vbInformation, Buttons::RetryCancel, Icon::Information,
                                DefaultButton::First, Answer::Retry},
                      // Modality (4096) and the help button (16384) do not change the box.
                      StyleCase{vbOKCancel + vbInformation + 4096 + 16384, Buttons::OkCancel, Icon::Information,
                                DefaultButton::First, Answer::Ok},
                      // A default beyond the box's buttons falls back to the first.
                      StyleCase{vbOKCancel + vbDefaultButton3, Buttons::OkCancel, Icon::None, DefaultButton::Third,
                                Answer::Ok}));

TEST(MessageAnswers, KeepTheOriginalNumbers) {
    EXPECT_EQ(static_cast<int>(Answer::Ok), 1);
    EXPECT_EQ(static_cast<int>(Answer::Cancel), 2);
    EXPECT_EQ(static_cast<int>(Answer::Abort), 3);
    EXPECT_EQ(static_cast<int>(Answer::Retry), 4);
    EXPECT_EQ(static_cast<int>(Answer::Ignore), 5);
    EXPECT_EQ(static_cast<int>(Answer::Yes), 6);
    EXPECT_EQ(static_cast<int>(Answer::No), 7);
}

class ApplicationTitle : public ::testing::Test {
protected:
    ~ApplicationTitle() override { setApplicationTitle("KL5500"); }
    ScriptedDialogs dlg;
};

TEST_F(ApplicationTitle, BoxesWithoutTitleCarryTheProgramsTitle) {
    dlg.expectMessage("uno");
    dlg.expectMessage("due");
    dlg.expectMessage("tre");
    dlg.expectInputBox("quattro");
    MsgBox("uno");
    setApplicationTitle("Altro titolo");
    MsgBox("due", vbInformation);
    MsgBox("tre", vbOKOnly, "");  // a title given empty stays empty
    InputBox("quattro");
    ASSERT_EQ(dlg.shown().size(), 4u);
    EXPECT_EQ(dlg.shown()[0].title, "KL5500");
    EXPECT_EQ(dlg.shown()[1].title, "Altro titolo");
    EXPECT_EQ(dlg.shown()[2].title, "");
    EXPECT_EQ(dlg.shown()[3].title, "Altro titolo");
}

TEST(InputBoxHelper, PassesPromptTitleAndDefault) {
    ScriptedDialogs dlg;
    dlg.expectInputBox("Inserire").answer("2004/15");
    EXPECT_EQ(InputBox("Inserire il numero", QString("Pratica"), "0000"), "2004/15");
    EXPECT_EQ(dlg.shown().front().title, "Pratica");
    EXPECT_EQ(dlg.shown().front().defaultText, "0000");
}

TEST(TextFileViewer, ShowsTheDecodedContentWithItsTitle) {
    TempFolder folder;
    folder.writeText("elenco.txt", "Pratica 1 verrà\nriscaricata\n");
    ScriptedDialogs dlg;
    dlg.expectText("Elenco");
    showTextFile(folder.filePath("elenco.txt"), "Elenco pratiche");
    ASSERT_EQ(dlg.shown().size(), 1u);
    EXPECT_EQ(dlg.shown()[0].text, "Pratica 1 verrà\r\nriscaricata\r\n");
}

TEST(TextFileViewer, MissingFileIsError53) {
    TempFolder folder;
    ScriptedDialogs dlg;
    try {
        showTextFile(folder.filePath("assente.txt"), "Elenco");
        FAIL() << "no error";
    } catch (const AppError& e) {
        EXPECT_EQ(e.number(), 53);
    }
    EXPECT_TRUE(dlg.shown().empty());
}

TEST(DialogsAccessor, InstallingAndRemovingRestoresThePrevious) {
    Dialogs* before = setDialogs(nullptr);
    setDialogs(before);
    {
        ScriptedDialogs outer;
        EXPECT_EQ(&dialogs(), &outer);
        {
            ScriptedDialogs inner;
            EXPECT_EQ(&dialogs(), &inner);
        }
        EXPECT_EQ(&dialogs(), &outer);
    }
    EXPECT_EQ(setDialogs(before), before);
}

// The logic layer has no dialogs of its own: without an installed
// implementation a message is an error, never a window nobody answers.
TEST(DialogsAccessor, WithoutAnImplementationAMessageIsAnError) {
    Dialogs* before = setDialogs(nullptr);
    try {
        MsgBox("Testo");
        ADD_FAILURE() << "no error";
    } catch (const AppError& e) {
        EXPECT_EQ(e.number(), 5);
    }
    setDialogs(before);
}

}  // namespace
