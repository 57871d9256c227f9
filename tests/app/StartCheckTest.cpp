// The start check (KL5500 --check), which CI runs after the README's run
// command: the program run as it is in a copy of the sample folder, no user
// answering at its screen. It ends with 0 once the main menu is up, and
// with 1 when the start-up stops before it.

#include "ProgramCopy.h"

#include "platform/db/Database.h"
#include "support/fixtures/ProgramFolderBuilder.h"

#include <QProcess>
#include <gtest/gtest.h>

#include <functional>

namespace {

using kl::test::ProgramCopy;

struct Case {
    const char* name;
    std::function<void(const ProgramCopy&)> before;
    QStringList arguments;
    int exitCode;
    QStringList said;  // in this order
};

TEST(StartCheck, EndsWithZeroAtTheMainMenuAndWithOneWhenTheStartUpStops) {
    const std::vector<Case> cases = {
        {"plain", nullptr, {"--check"}, 0, {"check: box", "check: main menu up"}},
        {"debug",
         nullptr,
         {"DEBUG", "--check"},
         0,
         {"E' stata attivata la modalità di esecuzione DEBUG", "check: main menu up"}},
        {"blocked",
         [](const ProgramCopy& copy) {
             kl::test::ProgramFolderBuilder(copy.folder())
                 .openLocal()
                 ->execute("UPDATE Direttiva SET TotContrConsuntivo = Null", kl::FailOnError);
         },
         {"--check"},
         1,
         {"check: box \"Base dati non aggiornata\"", "check: the start-up stopped before the main menu"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ProgramCopy copy;
        if (c.before) c.before(copy);
        // A script of no steps: the scripted user only answers boxes, and
        // the check leaves it none.
        const auto run = copy.start(QStringLiteral("nessuno"), c.arguments);
        ASSERT_TRUE(run->waitForFinished(120000));
        const QString out = QString::fromUtf8(run->readAllStandardOutput());
        EXPECT_EQ(run->exitStatus(), QProcess::NormalExit) << out.toStdString();
        EXPECT_EQ(run->exitCode(), c.exitCode) << out.toStdString();
        qsizetype from = 0;
        for (const QString& line : c.said) {
            const qsizetype at = out.indexOf(line, from);
            EXPECT_GE(at, 0) << "never said, in this order: " << line.toStdString() << "\n" << out.toStdString();
            if (at >= 0) from = at + line.size();
        }
        EXPECT_FALSE(out.contains(QStringLiteral("answer:"))) << "a box reached the screen\n" << out.toStdString();
    }
}

// At the start the splash is on the screen while it plays its pictures (the
// walks' build plays them with no time between them, and its window is
// still shown at each), before the main menu comes.
TEST(StartWalk, TheSplashIsOnTheScreenWhileItPlaysItsPictures) {
    ProgramCopy copy;
    qputenv("KL_TELL_SPLASH", "1");
    const auto run = copy.start(QStringLiteral("esci"));
    qunsetenv("KL_TELL_SPLASH");
    ASSERT_TRUE(run->waitForFinished(120000));
    const QString out = QString::fromUtf8(run->readAllStandardOutput());
    EXPECT_EQ(run->exitCode(), 0) << out.toStdString();
    const qsizetype splash = out.indexOf(QStringLiteral("splash: on the screen at each of its pictures"));
    EXPECT_GE(splash, 0) << out.toStdString();
    EXPECT_GT(out.indexOf(QStringLiteral("menu up: clicking Esci")), splash) << out.toStdString();
}

}  // namespace
