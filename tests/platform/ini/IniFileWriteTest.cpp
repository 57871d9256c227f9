#include "platform/ini/IniFile.h"

#include "support/FileSizeLimit.h"
#include "support/TempFolder.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using kl::IniFile;

namespace {

class IniWrite : public ::testing::Test {
protected:
    QString text() const { return folder.readText("KL5500.ini"); }

    TempFolder folder;
    IniFile ini{folder.filePath("KL5500.ini")};
};

TEST_F(IniWrite, CreatesTheFileWithSectionAndKey) {
    EXPECT_NE(ini.write("DATABASE ESTERNI", "MDB_VX7310", "/dati/TenutaDoc.mdb"), 0);
    EXPECT_EQ(folder.readBytes("KL5500.ini"), QByteArray("[DATABASE ESTERNI]\r\nMDB_VX7310=/dati/TenutaDoc.mdb\r\n"));
    EXPECT_EQ(ini.read("database esterni", "mdb_vx7310", ""), "/dati/TenutaDoc.mdb");
}

// A disk without room for the new content: the write gives 0 and says why,
// and the file keeps every setting it held.
TEST_F(IniWrite, AFullDiskLeavesTheFileAsItWasAndGivesZero) {
    folder.writeText("KL5500.ini", "[CONNESSIONE]\nBRINA=http://b\n");
    const QByteArray before = folder.readBytes("KL5500.ini");
    {
        kl::test::FileSizeLimit full(4096);
        EXPECT_EQ(ini.write("CONNESSIONE", "LUNGA", QString(5000, u'x')), 0);
    }
    EXPECT_TRUE(ini.lastWrite().diskFull);
    EXPECT_EQ(ini.lastWrite().reason, "lo spazio sul disco è esaurito");
    EXPECT_EQ(folder.readBytes("KL5500.ini"), before);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"KL5500.ini"});
}

TEST_F(IniWrite, KeepsEveryOtherLineInPlace) {
    folder.writeText("KL5500.ini",
                     "; installazione\n"
                     "[CONNESSIONE]\n"
                     "  ServizioPonte = http://vecchio\n"
                     "RATASALDO=http://rata\n"
                     "\n"
                     "[BaseDati]\n"
                     "FileBackup=KL5500.zip\n");

    EXPECT_NE(ini.write("connessione", "SERVIZIOPONTE", "http://nuovo"), 0);
    EXPECT_NE(ini.write("CONNESSIONE", "DATICOMMITTENTI", "http://committenti"), 0);
    EXPECT_NE(ini.write("ACROBAT READER", "pathACROBATexe", ""), 0);

    EXPECT_EQ(text(),
              "; installazione\r\n"
              "[CONNESSIONE]\r\n"
              "ServizioPonte=http://nuovo\r\n"
              "RATASALDO=http://rata\r\n"
              "DATICOMMITTENTI=http://committenti\r\n"
              "\r\n"
              "[BaseDati]\r\n"
              "FileBackup=KL5500.zip\r\n"
              "[ACROBAT READER]\r\n"
              "pathACROBATexe=\r\n");
}

TEST_F(IniWrite, CommentLinesStayWhereTheyStand) {
    folder.writeText("KL5500.ini",
                     "[S]\n"
                     ";K=commento\n"
                     "K=1\n"
                     "; in fondo\n"
                     "\n"
                     "[T]\n");
    EXPECT_NE(ini.write("S", "K", "2"), 0);
    EXPECT_NE(ini.write("S", "Nuova", "3"), 0);
    EXPECT_EQ(text(), "[S]\r\n;K=commento\r\nK=2\r\n; in fondo\r\nNuova=3\r\n\r\n[T]\r\n");
    EXPECT_EQ(ini.read("S", ";K", "d"), "d");
}

TEST_F(IniWrite, AKeyWithoutEqualsGetsItsValue) {
    folder.writeText("KL5500.ini", "[S]\nSenzaUguale\nAltro=1\n");
    EXPECT_EQ(ini.read("S", "SenzaUguale", "d"), "d");
    EXPECT_NE(ini.write("S", "senzauguale", "v"), 0);
    EXPECT_EQ(text(), "[S]\r\nSenzaUguale=v\r\nAltro=1\r\n");
}

// The new content goes to a temporary file renamed into place: the file
// keeps its owner-only permissions and no work file is left beside it.
TEST_F(IniWrite, RewriteKeepsThePermissionsAndLeavesNoWorkFile) {
    const QString path = folder.writeText("KL5500.ini", "[S]\nK=1\n");
    const auto ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    ASSERT_TRUE(QFile::setPermissions(path, ownerOnly));
    EXPECT_NE(ini.write("S", "K", "2"), 0);
    const auto user = QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser;
    EXPECT_EQ(QFile::permissions(path) & ~user, ownerOnly);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"KL5500.ini"});
}

TEST_F(IniWrite, NewKeyOfTheLastSectionGoesAtItsEnd) {
    folder.writeText("KL5500.ini", "[A]\nx=1\n[B]\ny=2\n");
    EXPECT_NE(ini.write("b", "z", "3"), 0);
    EXPECT_NE(ini.write("A", "w", "4"), 0);
    EXPECT_EQ(text(), "[A]\r\nx=1\r\nw=4\r\n[B]\r\ny=2\r\nz=3\r\n");
}

TEST_F(IniWrite, WritesWindows1252) {
    EXPECT_NE(ini.write("S", "Città", "verrà"), 0);
    EXPECT_EQ(folder.readBytes("KL5500.ini"), QByteArray("[S]\r\nCitt\xe0=verr\xe0\r\n"));
    EXPECT_EQ(ini.read("S", "CITTÀ", ""), "verrà");
}

TEST_F(IniWrite, ExistingFileIsFoundIgnoringCase) {
    folder.writeText("kl5500.INI", "[S]\nK=1\n");
    EXPECT_NE(ini.write("S", "K", "2"), 0);
    EXPECT_FALSE(folder.exists("KL5500.ini"));
    EXPECT_EQ(folder.readText("kl5500.INI"), "[S]\r\nK=2\r\n");
}

TEST(IniWriteFailure, UnwritablePlaceGivesZero) {
    TempFolder folder;
    EXPECT_EQ(IniFile(folder.filePath("manca/KL5500.ini")).write("S", "K", "V"), 0);
    QDir(folder.path()).mkdir("cartella.ini");
    EXPECT_EQ(IniFile(folder.filePath("cartella.ini")).write("S", "K", "V"), 0);
}

}  // namespace
