#include "DriverFixture.h"

#include "core/Globals.h"
#include "platform/db/Database.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringList>

namespace {

// The lines of `a` that `b` lacks, for a readable failure.
QStringList linesNotIn(const QString& a, const QString& b) {
    const QStringList other = b.split(u'\n');
    QStringList out;
    for (const QString& line : a.split(u'\n'))
        if (!other.contains(line)) out << line;
    return out;
}

// Keeps the listing the upgrade made beside the test program, so that a
// reviewer can compare it with the reviewed one.
void keepForReview(const QString& listing) {
    QFile file(QCoreApplication::applicationDirPath() + QStringLiteral("/upgraded-catalogue.actual.txt"));
    if (file.open(QIODevice::WriteOnly)) file.write(listing.toUtf8() + '\n');
}

}  // namespace

using UpgradeRunsTest = DriverFixture;

// The installed database, with a dossier as an older version left it,
// brought to the current structure at the first start; the second start
// converts Verbali.Note (created by the first) to a memo, and from then on a
// start changes nothing, neither in the catalogue nor in the data.
TEST_F(UpgradeRunsTest, TheInstalledDatabaseReachesTheReviewedStructureAndStaysThere) {
    const QString installed = picture();
    expectEveryStartMessages();
    ASSERT_TRUE(start());
    const QString first = catalogue();
    ASSERT_NE(picture(), installed);

    expectEveryStartMessages();
    ASSERT_TRUE(start());
    const QString second = catalogue();
    keepForReview(second);
    EXPECT_EQ(second, reviewedListing()) << "not in the reviewed listing: "
                                         << linesNotIn(second, reviewedListing()).join(u'\n').toStdString()
                                         << "\nonly in the reviewed listing: "
                                         << linesNotIn(reviewedListing(), second).join(u'\n').toStdString();
    // Between the first and the second start only Verbali.Note changed.
    EXPECT_EQ(linesNotIn(first, second), QStringList{"  Note type 10 size 250 req 0 zl 1 def []"});
    EXPECT_EQ(linesNotIn(second, first), QStringList{"  Note type 12 size 0 req 0 zl 1 def []"});

    const QString fixedPoint = picture();
    expectEveryStartMessages();
    ASSERT_TRUE(start());
    EXPECT_EQ(picture(), fixedPoint);
    EXPECT_EQ(rows("SELECT Valuta FROM Impostazioni"), QStringList{"'EURO'"});
    // The data corrections: the suppression cause of the installed form
    // raised above 100, every course with a counting code.
    EXPECT_EQ(rows("SELECT CodCausale FROM CausaleSoppressione"), QStringList{"101"});
    EXPECT_EQ(rows("SELECT COUNT(*) FROM Corsi WHERE ConteggioContrPrivato IS NULL OR ConteggioContrPrivato <> 99"),
              QStringList{"0"});
}
