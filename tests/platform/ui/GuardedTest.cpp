#include "platform/ui/Guarded.h"

#include "platform/base/AppError.h"
#include "platform/base/EndProgram.h"
#include "support/ScriptedDialogs.h"

#include <QPushButton>
#include <gtest/gtest.h>

using namespace kl;

namespace {

TEST(Guarded, AppErrorIsShownAsNumberAndDescription) {
    ScriptedDialogs dlg;
    dlg.expectMessage("13 - Type mismatch").withIcon(Icon::Critical).withTitle("KL5500");
    EXPECT_FALSE(guarded([] { raiseError(err::TypeMismatch); }));
}

TEST(Guarded, OtherExceptionsAreShownToo) {
    ScriptedDialogs dlg;
    dlg.expectMessage("51 - vector::at").withIcon(Icon::Critical);
    EXPECT_FALSE(guarded([] { throw std::out_of_range("vector::at"); }));
    dlg.expectMessageContaining("51 - ");
    EXPECT_FALSE(guarded([] { throw 42; }));
}

TEST(Guarded, CompletedHandlerShowsNothing) {
    ScriptedDialogs dlg;
    int runs = 0;
    EXPECT_TRUE(guarded([&] { ++runs; }));
    EXPECT_EQ(runs, 1);
}

TEST(Guarded, EndOfProgramPassesThrough) {
    ScriptedDialogs dlg;
    EXPECT_THROW(guarded([] { EndProgram(); }), ProgramEnded);
    EXPECT_TRUE(dlg.shown().empty());
}

TEST(Guarded, SlotConnectedToASignalReportsInsteadOfAborting) {
    ScriptedDialogs dlg;
    dlg.expectMessage("3024 - File non trovato");
    QPushButton button;
    QObject::connect(&button, &QPushButton::clicked,
                     guardedSlot([] { throw AppError(3024, "File non trovato"); }));
    button.click();
    EXPECT_EQ(dlg.messages().size(), 1);
}

}  // namespace
