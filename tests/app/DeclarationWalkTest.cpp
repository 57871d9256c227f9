// The expense declaration reached as a user reaches it in the running
// program on the sample folder: the main menu's command, the activity
// choice and its "Conferma", the declaration entered and confirmed, and the
// choice then showing the activity declared.

#include "ProgramCopy.h"

#include "platform/db/Database.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Recordset.h"
#include "support/fixtures/ProgramFolderBuilder.h"

#include <QProcess>
#include <gtest/gtest.h>

namespace {

using kl::test::ProgramCopy;

int declarations(const ProgramCopy& copy) {
    const auto db = kl::test::ProgramFolderBuilder(copy.folder()).openLocal();
    return int(kl::CLng(db->openRecordset(QStringLiteral("SELECT Count(*) FROM Spese_Sostenute"))->field(0)));
}

TEST(DeclarationWalk, TheMenuOpensTheChoiceAndTheConfirmedDeclarationIsShownDeclared) {
    ProgramCopy copy;
    const int before = declarations(copy);
    const auto run = copy.start(QStringLiteral("dichiarazione"));
    ASSERT_TRUE(run->waitForFinished(120000));
    const QString out = QString::fromUtf8(run->readAllStandardOutput());
    EXPECT_EQ(run->exitStatus(), QProcess::NormalExit) << out.toStdString();
    EXPECT_EQ(run->exitCode(), 0) << out.toStdString();
    const QStringList said{"menu up: opening the declaration",
                           "(DICHIARAZIONE COSTI NON ANCORA EFFETTUATA): confirming",
                           "declaration up: copying the approved values", "filling the declaration",
                           "sharing 100 hours among the items",
                           // The course's paid quote shares, its merged
                           // course's included.
                           "amount 34.300,00: confirming", "activity choice again: DICHIARAZIONE COSTI EFFETTUATA",
                           "leaving the activity choice", "menu up: clicking Esci"};
    qsizetype from = 0;
    for (const QString& line : said) {
        const qsizetype at = out.indexOf(line, from);
        ASSERT_GE(at, 0) << "never said, in this order: " << line.toStdString() << "\n" << out.toStdString();
        from = at + line.size();
    }
    EXPECT_EQ(declarations(copy), before + 1);
}

}  // namespace
