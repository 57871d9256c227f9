// Section 1 of the final report reached as a user reaches it in the running
// program on the sample folder, in DEBUG (which records the closing
// declaration as sent): the window rebuilds the closing maturato of the
// chosen activity from its closing declaration, with the private
// contribution the declaration holds for a course that has one, and its
// "Conferma" saves and closes it.

#include "ProgramCopy.h"

#include "platform/base/VbConvert.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "support/fixtures/ProgramFolderBuilder.h"

#include <QProcess>
#include <gtest/gtest.h>

#include <ostream>

namespace {

using kl::test::ProgramCopy;

// The macro-items of an activity's closing maturato: "group=amount" each.
QStringList maturati(const ProgramCopy& copy, int idAttivita) {
    const auto db = kl::test::ProgramFolderBuilder(copy.folder()).openLocal();
    auto rs = db->openRecordset(QStringLiteral("SELECT Cod_Gruppo_M, Tot_Spesa FROM TblMaturati WHERE IdAttivita = %1 "
                                               "ORDER BY Cod_Gruppo_M")
                                    .arg(idAttivita));
    QStringList out;
    for (; !rs->eof(); rs->moveNext())
        out << QStringLiteral("%1=%2").arg(kl::CLng(rs->field(0))).arg(kl::CDbl(rs->field(1)), 0, 'f', 2);
    return out;
}

struct Walk {
    int idAttivita;
    const char* line;        // text of the activity's line in the choice
    const char* maturato;    // the window's closing maturato
    const char* privato;     // "shown" or "not shown"
    QStringList macroItems;  // TblMaturati afterwards
};

void PrintTo(const Walk& walk, std::ostream* os) { *os << "activity " << walk.idAttivita; }

class SectionOneWalk : public ::testing::TestWithParam<Walk> {};

TEST_P(SectionOneWalk, TheWindowOpensOnTheClosingMaturatoAndSaves) {
    const Walk& walk = GetParam();
    ProgramCopy copy;
    qputenv("KL_SEZ1_ACTIVITY", walk.line);
    const auto run = copy.start(QStringLiteral("sezione1"), {QStringLiteral("DEBUG")});
    ASSERT_TRUE(run->waitForFinished(120000));
    const QString out = QString::fromUtf8(run->readAllStandardOutput());
    EXPECT_EQ(run->exitStatus(), QProcess::NormalExit) << out.toStdString();
    EXPECT_EQ(run->exitCode(), 0) << out.toStdString();
    const QStringList said{"menu up: opening the final report",
                           "answer: Sì",
                           "final report up: opening section 1",
                           QStringLiteral("section-1 choice: "),
                           QStringLiteral("section 1 up: maturato %1, private contribution %2: confirming")
                               .arg(QString::fromUtf8(walk.maturato), QString::fromUtf8(walk.privato)),
                           "section-1 choice again: leaving it",
                           "leaving the final report",
                           "menu up: clicking Esci"};
    qsizetype from = 0;
    for (const QString& line : said) {
        const qsizetype at = out.indexOf(line, from);
        ASSERT_GE(at, 0) << "never said, in this order: " << line.toStdString() << "\n" << out.toStdString();
        from = at + line.size();
    }
    for (const char* never : {"anteriore alla 5.2.0", "Nessun record corrente", "Errore in CaricaMacrovoci"})
        EXPECT_FALSE(out.contains(QLatin1String(never))) << out.toStdString();
    EXPECT_EQ(maturati(copy, walk.idAttivita), walk.macroItems);
}

// The course (whose maturato counts its merged course's items) carries the
// private contribution of its closing declaration (2000.00, its approved
// private amount) on the private macro-item; the handicap intervention has
// no private source.
INSTANTIATE_TEST_SUITE_P(
    SampleActivities, SectionOneWalk,
    ::testing::Values(Walk{1001,
                           "0 - C - Operatore della ristorazione",
                           "64.500,00",
                           "shown",
                           {"11=58500.00", "12=4000.00", "17=2000.00"}},
                      Walk{1003, "Sostegno allievi disabili", "2.400,00", "not shown", {"11=2400.00"}}));

}  // namespace
