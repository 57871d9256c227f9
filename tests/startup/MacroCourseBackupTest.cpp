#include "startup/MacroCourseBackup.h"

#include "StartupFixture.h"
#include "core/Globals.h"
#include "platform/db/Database.h"

#include <QDir>
#include <QFile>

namespace {

class MacroCourseBackupTest : public StartupFixture {
protected:
    void SetUp() override { build(); }
    QString copia(int n) const { return program.folder() + "/KL5500_39-2004.bak_" + QString::number(n); }
    void segnaposto(int n) {
        QFile f(copia(n));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("vecchia copia");
    }
    static constexpr const char* kAvviso =
        "Prima di effettuare la correzione dei dati verrà effettuata una copia di backup della base dati";
};

TEST_F(MacroCourseBackupTest, TheFirstFreeNumberTakesTheCopy) {
    dialogs.expectMessage(kAvviso);
    dialogs.expectMessage("E' stato creato il file " + QDir::toNativeSeparators(copia(0)));
    CreaCopiaBackUp();
    EXPECT_TRUE(g_dbKL5500->isOpen());
    EXPECT_GT(number("SELECT Count(*) FROM Corsi"), 0) << "the database works after the copy";
    for (int n = 1; n <= 4; ++n) segnaposto(n);
    dialogs.expectMessage(kAvviso);
    dialogs.expectMessage("E' stato creato il file " + QDir::toNativeSeparators(copia(5)));
    CreaCopiaBackUp();
    QFile vecchia(copia(3));
    ASSERT_TRUE(vecchia.open(QIODevice::ReadOnly));
    EXPECT_EQ(vecchia.readAll(), "vecchia copia") << "earlier copies untouched";
}

TEST_F(MacroCourseBackupTest, AllNumbersTakenCopiesNothingAndReopens) {
    for (int n = 0; n <= 255; ++n) segnaposto(n);
    dialogs.expectMessage(kAvviso);
    CreaCopiaBackUp();
    EXPECT_TRUE(g_dbKL5500->isOpen());
    EXPECT_EQ(QDir(program.folder()).entryList({"KL5500_39-2004.bak_*"}).size(), 256);
}

}  // namespace
