// The rotation of a confirmed safety copy into its place.

#include "rendiconto/auditor/AuditorSafetyCopies.h"

#include "platform/base/AppError.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class AuditorSafetyCopiesTest : public ::testing::Test {
protected:
    QString percorso(const QString& nome) const { return cartella.filePath(nome); }
    void scrivi(const QString& nome, const QByteArray& testo) const {
        QFile f(percorso(nome));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(testo);
    }
    QByteArray contenuto(const QString& nome) const {
        QFile f(percorso(nome));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<none>");
    }
    QStringList file() const { return QDir(cartella.path()).entryList(QDir::Files, QDir::Name); }
    CopiaDiSicurezza copia() const { return {percorso("c.MDB"), percorso("c_old.MDB"), percorso("c_new.MDB")}; }

    QTemporaryDir cartella;
};

// Every generation present: the old one gives way to the current, the
// current to the new.
TEST_F(AuditorSafetyCopiesTest, TheNewCopyTakesThePlaceOfTheCurrentWhichReplacesTheOldOne) {
    scrivi("c.MDB", "current");
    scrivi("c_old.MDB", "old");
    scrivi("c_new.MDB", "new");
    RuotaCopia(copia());
    EXPECT_EQ(file(), QStringList({"c.MDB", "c_old.MDB"}));
    EXPECT_EQ(contenuto("c.MDB"), "new");
    EXPECT_EQ(contenuto("c_old.MDB"), "current");
}

// The first copy has no current one to keep.
TEST_F(AuditorSafetyCopiesTest, TheFirstCopyMakesNoOldGeneration) {
    scrivi("c_new.MDB", "new");
    RuotaCopia(copia());
    EXPECT_EQ(file(), QStringList({"c.MDB"}));
    EXPECT_EQ(contenuto("c.MDB"), "new");
}

// A new copy gone missing is a failure (75), and the earlier generations
// stay as they were.
TEST_F(AuditorSafetyCopiesTest, AMissingNewCopyFailsAndMovesNothing) {
    scrivi("c.MDB", "current");
    scrivi("c_old.MDB", "old");
    try {
        RuotaCopia(copia());
        FAIL() << "no error";
    } catch (const kl::AppError& e) {
        EXPECT_EQ(e.number(), 75);
    }
    EXPECT_EQ(contenuto("c.MDB"), "current");
    EXPECT_EQ(contenuto("c_old.MDB"), "old");
}

}  // namespace
