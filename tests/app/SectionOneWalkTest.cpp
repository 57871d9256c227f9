// Section 1 of the final report reached as a user reaches it in the running
// program on the sample folder, in DEBUG (which records the closing
// declaration as sent): the window rebuilds the closing maturato of the
// chosen activity from its closing declaration, with the private
// contribution the declaration holds for a course that has one, and its
// "Conferma" saves and closes it; so too after a print that leaves rows
// of the activity in the maturato's work table.

#include "ProgramCopy.h"
#include "SampleServicesProcess.h"

#include "platform/base/VbConvert.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "support/fixtures/ProgramFolderBuilder.h"
#include "support/PrintDoneMessage.h"

#include <QDir>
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

// Section 1 walked on the activity: the program run, what it said, and the
// activity's closing maturato stored by the confirmation.
void walkSectionOne(const ProgramCopy& copy, const Walk& walk) {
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

TEST_P(SectionOneWalk, TheWindowOpensOnTheClosingMaturatoAndSaves) {
    ProgramCopy copy;
    walkSectionOne(copy, GetParam());
}

// The course (whose maturato counts its merged course's items, its
// indirect costs among the general expenses) carries the
// private contribution of its closing declaration (2000.00, its approved
// private amount) on the private macro-item; the handicap intervention has
// no private source.
INSTANTIATE_TEST_SUITE_P(
    SampleActivities, SectionOneWalk,
    ::testing::Values(
        Walk{1001, "0 - C - Operatore della ristorazione", "64.500,00", "shown", {"11=62500.00", "17=2000.00"}},
        Walk{1003, "Sostegno allievi disabili", "2.400,00", "not shown", {"11=2400.00"}}));

// What the course's rows of the maturato's work table sum to.
double righeDiLavoro(const ProgramCopy& copy) {
    const auto db = kl::test::ProgramFolderBuilder(copy.folder()).openLocal();
    auto rs = db->openRecordset(
        QStringLiteral("SELECT Count(*), Sum(Tot_Spesa) FROM TblMaturatiParziali WHERE IdAttivita = 1001"));
    return kl::CLng(rs->field(0)) == 0 ? 0 : kl::CDbl(rs->field(1));
}

void setDecentrato(const ProgramCopy& copy, const char* decentrato) {
    const auto db = kl::test::ProgramFolderBuilder(copy.folder()).openLocal();
    db->execute(QStringLiteral("UPDATE Direttiva SET Decentrato = '%1'").arg(QLatin1String(decentrato)),
                kl::FailOnError);
}

// A print run before section 1 on the same folder: the draft of the R/1
// form of the print-and-send window (of the current M form, or of the
// current P form on the sample laid out as P, whose directive is then laid
// out as M for section 1), or its "Stampa Maturati".
struct PrintBefore {
    const char* name;
    ProgramCopy::Sample sample;  // the sample laid out for the print's layout
    const char* script;          // "bozza" or the walk "giro"
    const char* told;            // said once the print has ended
};

void PrintTo(const PrintBefore& p, std::ostream* os) { *os << p.name; }

class SectionOneAfterAPrint : public ::testing::TestWithParam<PrintBefore> {};

// Each print leaves the course's rows in the work table; section 1 then
// shows and stores the closing maturato of the course as without the print.
TEST_P(SectionOneAfterAPrint, ShowsAndStoresTheSameClosingMaturato) {
    const PrintBefore& before = GetParam();
    ProgramCopy copy(before.sample);
    kl::test::closingDeclarationsSent(copy);
    {
        kl::test::SampleServices services(copy.folder());
        ASSERT_FALSE(services.baseUrl().isEmpty()) << "the sample's stand-in did not start";
        qputenv("KL_PDF_FILE", QDir(copy.folder()).filePath(QStringLiteral("Stampa.pdf")).toUtf8());
        qputenv("KL_WALK", QByteArrayLiteral("entra|Main|CmdRendiconto|FrmRendiconti\n"
                                             "entra|FrmRendiconti|cmdStampaInvia|StTrasm\n"
                                             "clic|StTrasm|CmdStMaturati\n"
                                             "lascia|StTrasm\n"
                                             "lascia|FrmRendiconti"));
        const auto run = copy.start(QString::fromLatin1(before.script));
        qunsetenv("KL_WALK");
        qunsetenv("KL_PDF_FILE");
        ASSERT_TRUE(run->waitForFinished(120000));
        const QString out = QString::fromUtf8(run->readAllStandardOutput());
        ASSERT_EQ(run->exitCode(), 0) << out.toStdString();
        ASSERT_TRUE(out.contains(QString::fromUtf8(before.told))) << out.toStdString();
    }
    // What the print left there, which section 1 must not add in.
    ASSERT_GT(righeDiLavoro(copy), 0);
    setDecentrato(copy, "M");
    walkSectionOne(copy, Walk{1001,
                              "0 - C - Operatore della ristorazione",
                              "64.500,00",
                              "shown",
                              {"11=62500.00", "17=2000.00"}});
}

INSTANTIATE_TEST_SUITE_P(
    Prints, SectionOneAfterAPrint,
    ::testing::Values(
        PrintBefore{"draft of the current M form", ProgramCopy::Sample::Plain, "bozza",
                    "R/1 print window StRendiconti_M_NEW \"Stampa Mod. R/1 Trasmissione Rendiconto\": Tipo stampa : "
                    "SEZIONI-COMPILATE, Stampa effettuata nel file "},
        PrintBefore{"draft of the current P form", ProgramCopy::Sample::PLayout, "bozza",
                    "R/1 print window StRendiconti_P_NEW \"Stampa Mod. R/1 Trasmissione Rendiconto\": Tipo stampa : "
                    "SEZIONI-COMPILATE, Stampa effettuata nel file "},
        PrintBefore{"Stampa Maturati", ProgramCopy::Sample::Plain, "giro",
                    "box \"Stampa Maturati\": Stampa effettuata nel file "}));

}  // namespace
