#include "core/ReplyContainer.h"

#include "QStringPrinting.h"
#include "core/ProgramFolder.h"
#include "platform/base/AppError.h"
#include "support/FileSizeLimit.h"
#include "support/TempFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

class SeparaFileScaricatiTest : public ::testing::Test {
protected:
    SeparaFileScaricatiTest() { kl::setProgramFolder(program.path()); }
    ~SeparaFileScaricatiTest() override { kl::setProgramFolder(QString()); }

    void split(const QString& container) {
        program.writeText("tmpFiles.tx1", container);
        SeparaFileScaricati();
    }
    // The files of the program folder other than the container.
    QStringList written() const {
        QStringList files = QDir(program.path()).entryList(QDir::Files, QDir::Name);
        files.removeAll("tmpFiles.tx1");
        return files;
    }

    TempFolder program;
};

TEST_F(SeparaFileScaricatiTest, TwoBlocksGiveTwoFilesWithExactlyTheirRecords) {
    split("kl_corsi.txt\n#1#,#Corso A#\n#2#,#Corso, B#\n\nkl_spese.txt\n#S#,#100.50#\n\n");
    EXPECT_EQ(written(), (QStringList{"kl_corsi.txt", "kl_spese.txt"}));
    EXPECT_EQ(program.readText("kl_corsi.txt"), "#1#,#Corso A#\r\n#2#,#Corso, B#\r\n");
    EXPECT_EQ(program.readText("kl_spese.txt"), "#S#,#100.50#\r\n");
}

TEST_F(SeparaFileScaricatiTest, BlocksClosedByEofOrBlanks) {
    split("a.txt\n#1#\n  EOF \nb.txt\n#2#\n   \nc.txt\n#3#\nEOF\n");
    EXPECT_EQ(program.readText("a.txt"), "#1#\r\n");
    EXPECT_EQ(program.readText("b.txt"), "#2#\r\n");
    EXPECT_EQ(program.readText("c.txt"), "#3#\r\n");
}

TEST_F(SeparaFileScaricatiTest, RecordsOutsideABlockAreDropped) {
    split("#perso#\nkl_corsi.txt\n#1#\n\n#perso anche questo#\n");
    EXPECT_EQ(written(), QStringList{"kl_corsi.txt"});
    EXPECT_EQ(program.readText("kl_corsi.txt"), "#1#\r\n");
}

TEST_F(SeparaFileScaricatiTest, ARecordWithLeadingBlanksIsANameLine) {
    split("kl_corsi.txt\n#1#\n #2#\n#3#\n\n");
    EXPECT_EQ(program.readText("kl_corsi.txt"), "#1#\r\n");
    EXPECT_EQ(program.readText(" #2#"), "#3#\r\n");
}

TEST_F(SeparaFileScaricatiTest, AnExistingFileIsReplaced) {
    program.writeText("kl_corsi.txt", "#vecchio#\n#vecchio#\n");
    split("kl_corsi.txt\n#nuovo#\n\n");
    EXPECT_EQ(program.readText("kl_corsi.txt"), "#nuovo#\r\n");
}

TEST_F(SeparaFileScaricatiTest, EmptyOrMissingContainerWritesNothing) {
    split("");
    EXPECT_TRUE(written().isEmpty());
    QFile::remove(program.filePath("tmpFiles.tx1"));
    SeparaFileScaricati();
    EXPECT_TRUE(written().isEmpty());
}

TEST_F(SeparaFileScaricatiTest, AContainerEndingInsideABlockStillWritesItsFile) {
    split("kl_corsi.txt\n#1#\n#2#");
    EXPECT_EQ(program.readText("kl_corsi.txt"), "#1#\r\n#2#\r\n");
}

TEST_F(SeparaFileScaricatiTest, ANameLeavingTheProgramFolderLosesItsBlock) {
    TempFolder outside;
    const QString outsideName = QDir(program.path()).relativeFilePath(outside.filePath("rubato.txt"));
    split("../fuori.txt\n#1#\n\n" + outsideName + "\n#2#\n\n" + outside.filePath("assoluto.txt") +
          "\n#3#\n\nC:\\KL5500\\kl.txt\n#4#\n\nsub\\kl.txt\n#5#\n\n..\n#6#\n\nC:kl.txt\n#7#\n\nok.txt\n#8#\n\n");
    EXPECT_EQ(written(), QStringList{"ok.txt"});
    EXPECT_EQ(program.readText("ok.txt"), "#8#\r\n");
    EXPECT_TRUE(QDir(outside.path()).entryList(QDir::Files).isEmpty());
    EXPECT_FALSE(QFileInfo::exists(QDir(program.path()).filePath("../fuori.txt")));
}

TEST_F(SeparaFileScaricatiTest, ARefusedNameDoesNotSendItsRecordsIntoThePreviousFile) {
    split("kl_corsi.txt\n#1#\n../fuori.txt\n#2#\n\n");
    EXPECT_EQ(program.readText("kl_corsi.txt"), "#1#\r\n");
}

TEST_F(SeparaFileScaricatiTest, ALoneLineFeedStaysInsideTheRecord) {
    program.writeBytes("tmpFiles.tx1", "kl.txt\r\n#1#\n#2#\r#3#\r\n\r\n");
    SeparaFileScaricati();
    EXPECT_EQ(program.readBytes("kl.txt"), QByteArray("#1#\n#2#\r\n#3#\r\n"));
}

TEST_F(SeparaFileScaricatiTest, RecordBytesAreCopiedUnchanged) {
    program.writeBytes("tmpFiles.tx1", "kl.txt\r\n#Citt\xe0#,#\x80 10#,#\x81\x9d#\r\n\r\n");
    SeparaFileScaricati();
    EXPECT_EQ(program.readBytes("kl.txt"), QByteArray("#Citt\xe0#,#\x80 10#,#\x81\x9d#\r\n"));
}

TEST_F(SeparaFileScaricatiTest, TheProgramsOwnFilesAreNeverWritten) {
    program.writeBytes("KL5500.mdb", "database");
    program.writeBytes("KL5500.ini", "[Generale]\r\n");
    QDir(program.path()).mkdir("resources");
    const QString executable = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    const QStringList refused{"kl5500.MDB", "TenutaDoc.mdb", "KL5500.mdb.lock",    "tenutadoc.MDB.lock",
                              "kl5500.ini", "KL5500.INI",    "KL5500.mdb-journal", "kl5500.ldb",
                              "RESOURCES",  "KL5500",        executable.toUpper()};
    QString container;
    for (const QString& name : refused) container += name + "\n#rubato#\n\n";
    split(container + "kl_corsi.txt\n#1#\n\n");
    EXPECT_EQ(written(), QStringList({"KL5500.ini", "KL5500.mdb", "kl_corsi.txt"}));
    EXPECT_EQ(program.readBytes("KL5500.mdb"), "database");
    EXPECT_EQ(program.readText("KL5500.ini"), "[Generale]\r\n");
    EXPECT_TRUE(QFileInfo(program.filePath("resources")).isDir());
    EXPECT_EQ(program.readText("kl_corsi.txt"), "#1#\r\n");
}

// A file of the reply that cannot be written whole is told to the caller as
// the full disk it met; the file it would have replaced stays byte for byte,
// and the files put in place before it stay.
TEST_F(SeparaFileScaricatiTest, AFileWithNoRoomOnTheDiskIsToldAndLeavesThePreviousOne) {
    const QString grande(300, u'x');
    QString blocco = "RenIscri.tx1\n";
    for (int i = 0; i < 40; ++i) blocco += "#" + QString::number(i) + "#,#" + grande + "#\n";
    program.writeText("RenAnag.tx1", "#vecchio#\r\n");
    program.writeText("RenIscri.tx1", "#vecchia iscrizione#\r\n");
    program.writeText("tmpFiles.tx1", "RenCorsi.tx1\n#1#\n\n" + blocco + "\nRenAnag.tx1\n#nuovo#\n\n");
    QString told = "nothing";
    {
        kl::test::FileSizeLimit full(4096);
        try {
            SeparaFileScaricati();
        } catch (const kl::AppError& e) {
            told = e.numberAndDescription();
        }
    }
    EXPECT_EQ(told, "61 - " + kl::standardErrorDescription(61));
    EXPECT_EQ(program.readText("RenCorsi.tx1"), "#1#\r\n");
    EXPECT_EQ(program.readText("RenIscri.tx1"), "#vecchia iscrizione#\r\n");
    EXPECT_EQ(program.readText("RenAnag.tx1"), "#vecchio#\r\n");
    EXPECT_EQ(written(), (QStringList{"RenAnag.tx1", "RenCorsi.tx1", "RenIscri.tx1"}));
}

TEST(LeggiFileTestoApp, NameThenEachLineEndedByALineFeed) {
    TempFolder program;
    kl::setProgramFolder(program.path());
    program.writeText("DPS_2009.txt", "#D#,#1#\n#Z#,#EOF#\n");
    EXPECT_EQ(LeggiFileTestoApp("DPS_2009.txt"), "DPS_2009.txt\n#D#,#1#\n#Z#,#EOF#\n");
    // The name is given back as passed, the file found ignoring case.
    EXPECT_EQ(LeggiFileTestoApp("dps_2009.TXT"), "dps_2009.TXT\n#D#,#1#\n#Z#,#EOF#\n");
    kl::setProgramFolder(QString());
}

TEST(LeggiFileTestoApp, MissingFileRaisesFileNotFound) {
    TempFolder program;
    kl::setProgramFolder(program.path());
    int number = 0;
    try {
        LeggiFileTestoApp("manca.txt");
    } catch (const kl::AppError& e) {
        number = e.number();
    }
    EXPECT_EQ(number, kl::err::FileNotFound);
    kl::setProgramFolder(QString());
}

}  // namespace
