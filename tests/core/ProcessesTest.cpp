#include "core/Processes.h"

#include "platform/base/AppError.h"
#include "support/ScriptedDialogs.h"
#include "support/TempFolder.h"

#include <QDir>
#include <QFileInfo>
#include <QTimer>
#include <gtest/gtest.h>
#include "support/ErrorNumber.h"

namespace {

using kl::test::errorNumberOf;

TEST(ShellAttendi, WaitsForTheEndOfTheProgramWhileTheEventLoopRunsAndGivesZero) {
    TempFolder folder;
    ScriptedDialogs dlg;
    const QString flag = folder.filePath("via.txt");
    const QString done = folder.filePath("fatto.txt");
    // The program ends only after an event of the caller's loop has run, and
    // ends with an exit code of its own.
    QTimer::singleShot(0, [&] { folder.writeText("via.txt", "via"); });
    const QString command =
        QString("/bin/sh -c \"while [ ! -f '%1' ]; do sleep 0.01; done; echo x > '%2'; exit 3\"").arg(flag, done);
    EXPECT_EQ(ShellAttendi(command), 0);
    EXPECT_TRUE(QFileInfo::exists(done));
}

TEST(ShellAttendi, AProgramThatCannotStartRaisesFileNotFound) {
    ScriptedDialogs dlg;
    EXPECT_EQ(errorNumberOf([] { ShellAttendi("programma-che-non-esiste-kl5500 a b"); }), 53);
}

struct EditorCommand {
    const char* name;
    QString commandFor;  // "%1" is the program folder
};

class ShellAttendiEditor : public ::testing::TestWithParam<EditorCommand> {};

TEST_P(ShellAttendiEditor, ShowsTheTextFileInTheViewerAndReturnsWhenItCloses) {
    TempFolder folder;
    folder.writeText("Log Importazione.txt", "Riga 1: però\nRiga 2");
    ScriptedDialogs dlg;
    dlg.expectText("Log Importazione.txt");
    EXPECT_EQ(ShellAttendi(GetParam().commandFor.arg(folder.path())), 0);
    dlg.verify();
    ASSERT_EQ(dlg.shown().size(), 1u);
    EXPECT_EQ(dlg.shown()[0].title, "Log Importazione.txt");
    EXPECT_EQ(dlg.shown()[0].text, "Riga 1: però\r\nRiga 2");
}

INSTANTIATE_TEST_SUITE_P(Commands, ShellAttendiEditor,
                         ::testing::Values(EditorCommand{"Plain", "notepad %1/Log Importazione.txt"},
                                           EditorCommand{"ExeAndQuotes", "NOTEPAD.EXE \"%1/Log Importazione.txt\""},
                                           EditorCommand{"BackslashesAndOtherCase",
                                                         "Notepad %1\\LOG IMPORTAZIONE.TXT"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ShellAttendi, AMissingTextFileRaisesItsErrorAndShowsNothing) {
    TempFolder folder;
    ScriptedDialogs dlg;
    EXPECT_EQ(errorNumberOf([&] { ShellAttendi("notepad " + folder.filePath("manca.txt")); }), 53);
}

TEST(SpostaFile, NamesInTheProgramFolderMatchIgnoringLetterCase) {
    TempFolder folder;
    folder.writeText("kl_corsi.txt", "corsi");
    ASSERT_TRUE(QDir(folder.path()).mkdir("car"));
    SpostaFile(folder.path() + "\\KL_CORSI.TXT", folder.path() + "\\CAR\\kl_corsi.car");
    EXPECT_EQ(folder.readText("car/kl_corsi.car"), "corsi");
    EXPECT_FALSE(folder.exists("kl_corsi.txt"));
    EXPECT_FALSE(folder.exists("CAR"));
}

}  // namespace
