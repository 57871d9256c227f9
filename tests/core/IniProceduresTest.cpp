#include "core/IniProcedures.h"

#include "QStringPrinting.h"
#include "core/ProgramFolder.h"
#include "platform/base/AppError.h"
#include "support/FileSizeLimit.h"
#include "support/RefusingFileSystem.h"
#include "support/ScriptedDialogs.h"
#include "support/TempFolder.h"

#include <QFile>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString kServizi = "https://servizi.regione.example";

class IniProceduresTest : public ::testing::Test {
protected:
    IniProceduresTest() { kl::setProgramFolder(program.path()); }
    ~IniProceduresTest() override { kl::setProgramFolder(QString()); }

    void expectNoWorkFiles() {
        EXPECT_FALSE(program.exists("KL5500NEW.INI"));
        EXPECT_FALSE(program.exists("KL5500INI.OLD"));
    }

    TempFolder program;
    ScriptedDialogs dlg;  // nothing is shown unless a test says so
};

TEST_F(IniProceduresTest, AggiungiSezioneAppendsSectionAndKeyOnce) {
    program.writeText("KL5500.ini", "[CONNESSIONE]\nBRINA=http://b\n");
    AggiungiSezioneINI("DATABASE ESTERNI", "MDB_VX7310");
    const QString once = "[CONNESSIONE]\r\nBRINA=http://b\r\n\r\n[DATABASE ESTERNI]\r\nMDB_VX7310=\r\n";
    EXPECT_EQ(program.readText("KL5500.ini"), once);
    expectNoWorkFiles();

    AggiungiSezioneINI("DATABASE ESTERNI", "MDB_VX7310");
    EXPECT_EQ(program.readText("KL5500.ini"), once);
}

TEST_F(IniProceduresTest, SectionHeaderMatchesWithBlanksAroundButNotInOtherCase) {
    program.writeText("KL5500.ini", "  [DATABASE ESTERNI]  \nMDB_VX7310=x\n");
    AggiungiSezioneINI("DATABASE ESTERNI", "MDB_VX7310");
    EXPECT_EQ(program.readText("KL5500.ini"), "  [DATABASE ESTERNI]  \r\nMDB_VX7310=x\r\n");

    program.writeText("KL5500.ini", "[Database Esterni]\nMDB_VX7310=x\n");
    AggiungiSezioneINI("DATABASE ESTERNI", "MDB_VX7310");
    EXPECT_EQ(program.readText("KL5500.ini"),
              "[Database Esterni]\r\nMDB_VX7310=x\r\n\r\n[DATABASE ESTERNI]\r\nMDB_VX7310=\r\n");
}

TEST_F(IniProceduresTest, AggiungiChiaveInsertsAfterTheAnchorLine) {
    program.writeText("KL5500.ini", "[CONNESSIONE]\nBRINA=http://b\nRATASALDO=http://r\nALTRO=1\n[BaseDati]\nX=1\n");
    const QString committenti = kServizi + "/dud/procedure-sw/KL5500/serKL5500_Committenti.jsp";
    const QString cofinanziamento = kServizi + "/dud/procedure-sw/KL5500/serKL5500_CalcolaCofinanziamento.jsp";
    AggiungiChiaveINI("[CONNESSIONE]", "DATICOMMITTENTI", committenti, "RATASALDO");
    AggiungiChiaveINI("[CONNESSIONE]", "CALCOLACOFINANZIAMENTO", cofinanziamento, "DATICOMMITTENTI");
    const QString expected = "[CONNESSIONE]\r\nBRINA=http://b\r\nRATASALDO=http://r\r\nDATICOMMITTENTI=" + committenti +
                             "\r\nCALCOLACOFINANZIAMENTO=" + cofinanziamento + "\r\nALTRO=1\r\n[BaseDati]\r\nX=1\r\n";
    EXPECT_EQ(program.readText("KL5500.ini"), expected);
    expectNoWorkFiles();

    // A second start finds both keys and changes nothing.
    AggiungiChiaveINI("[CONNESSIONE]", "DATICOMMITTENTI", "altro", "RATASALDO");
    AggiungiChiaveINI("[CONNESSIONE]", "CALCOLACOFINANZIAMENTO", "altro", "DATICOMMITTENTI");
    EXPECT_EQ(program.readText("KL5500.ini"), expected);
}

TEST_F(IniProceduresTest, AggiungiChiaveWithoutTheAnchorRewritesUnchanged) {
    program.writeText("KL5500.ini", "[CONNESSIONE]\nBRINA=http://b\n");
    AggiungiChiaveINI("[CONNESSIONE]", "DATICOMMITTENTI", "http://c", "RATASALDO");
    EXPECT_EQ(program.readText("KL5500.ini"), "[CONNESSIONE]\r\nBRINA=http://b\r\n");
    expectNoWorkFiles();
}

TEST_F(IniProceduresTest, AKeyNameAnywhereInTheFileCountsAsPresent) {
    program.writeText("KL5500.ini", "[CONNESSIONE]\nRATASALDO=http://r\n; vedi DATICOMMITTENTI\n");
    AggiungiChiaveINI("[CONNESSIONE]", "DATICOMMITTENTI", "http://c", "RATASALDO");
    EXPECT_EQ(program.readText("KL5500.ini"), "[CONNESSIONE]\r\nRATASALDO=http://r\r\n; vedi DATICOMMITTENTI\r\n");
}

TEST_F(IniProceduresTest, LeftoverWorkFilesAreReplacedAndRemoved) {
    program.writeText("KL5500.ini", "[A]\nK=1\n");
    program.writeText("KL5500INI.OLD", "vecchio\n");
    program.writeText("KL5500NEW.INI", "avanzo\n");
    AggiungiSezioneINI("ACROBAT READER", "pathACROBATexe");
    EXPECT_EQ(program.readText("KL5500.ini"), "[A]\r\nK=1\r\n\r\n[ACROBAT READER]\r\npathACROBATexe=\r\n");
    expectNoWorkFiles();
}

TEST_F(IniProceduresTest, RewritesKeepCommentsInPlaceAndTheFilePermissions) {
    const QString ini = program.writeText("KL5500.ini",
                                          "; impostazioni dell'installazione\n"
                                          "[CONNESSIONE]\n"
                                          ";RATASALDO=http://commentato\n"
                                          "RATASALDO=http://r\n"
                                          "  ; fine della sezione\n");
    const auto ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    ASSERT_TRUE(QFile::setPermissions(ini, ownerOnly));

    AggiungiChiaveINI("[CONNESSIONE]", "DATICOMMITTENTI", "http://c", "RATASALDO");
    AggiungiSezioneINI("DATABASE ESTERNI", "MDB_VX7310");

    EXPECT_EQ(program.readText("KL5500.ini"),
              "; impostazioni dell'installazione\r\n"
              "[CONNESSIONE]\r\n"
              ";RATASALDO=http://commentato\r\n"
              "DATICOMMITTENTI=http://c\r\n"  // after the first line naming the anchor
              "RATASALDO=http://r\r\n"
              "  ; fine della sezione\r\n"
              "\r\n"
              "[DATABASE ESTERNI]\r\n"
              "MDB_VX7310=\r\n");
    const auto user = QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser;
    EXPECT_EQ(QFile::permissions(ini) & ~user, ownerOnly);
    expectNoWorkFiles();
}

// The program folder on a file system that refuses every change of
// permissions or group (FAT, some network shares): the rewrite gives the
// file the permissions the file system gives every file, and goes on.
TEST_F(IniProceduresTest, RewritesGoOnWhereTheFileSystemRefusesPermissions) {
    program.writeText("KL5500.ini", "[CONNESSIONE]\nRATASALDO=http://r\n");
    {
        const kl::test::RefusingFileSystem fat;
        AggiungiChiaveINI("[CONNESSIONE]", "DATICOMMITTENTI", "http://c", "RATASALDO");
        AggiungiSezioneINI("DATABASE ESTERNI", "MDB_VX7310");
    }
    EXPECT_EQ(program.readText("KL5500.ini"),
              "[CONNESSIONE]\r\nRATASALDO=http://r\r\nDATICOMMITTENTI=http://c\r\n\r\n[DATABASE ESTERNI]\r\n"
              "MDB_VX7310=\r\n");
    expectNoWorkFiles();
}

// A file shared by a group stays the group's when it is rewritten.
TEST_F(IniProceduresTest, RewritesKeepTheGroupOfTheFile) {
    if (::geteuid() != 0) GTEST_SKIP() << "giving a file another group takes the administrator";
    const QString ini = program.writeText("KL5500.ini", "[CONNESSIONE]\nRATASALDO=http://r\n");
    const gid_t group = ::getegid() + 4242;
    ASSERT_EQ(::chown(QFile::encodeName(ini).constData(), uid_t(-1), group), 0);
    AggiungiSezioneINI("DATABASE ESTERNI", "MDB_VX7310");
    struct stat rewritten {};
    ASSERT_EQ(::stat(QFile::encodeName(ini).constData(), &rewritten), 0);
    EXPECT_EQ(rewritten.st_gid, group);
    expectNoWorkFiles();
}

TEST_F(IniProceduresTest, AdditionsRaiseTheErrorOfAMissingFile) {
    int number = 0;
    try {
        AggiungiSezioneINI("DATABASE ESTERNI", "MDB_VX7310");
    } catch (const kl::AppError& e) {
        number = e.number();
    }
    EXPECT_EQ(number, kl::err::FileNotFound);
    expectNoWorkFiles();
}

TEST_F(IniProceduresTest, LeggiINIGivesOneBlankForAnAbsentKey) {
    program.writeText("KL5500.ini", "[DATABASE ESTERNI]\nMDB_VX7310=\nALTRO=  /dati/TenutaDoc.mdb  \n");
    EXPECT_EQ(LeggiINI("DATABASE ESTERNI", "MDB_VX7310"), "");
    EXPECT_EQ(LeggiINI("DATABASE ESTERNI", "MANCA"), " ");
    EXPECT_EQ(LeggiINI("MANCA", "MDB_VX7310"), " ");
    EXPECT_EQ(LeggiINI("database esterni", "altro"), "/dati/TenutaDoc.mdb");
}

TEST_F(IniProceduresTest, LeggiINICutsLongValues) {
    const QString value300 = QString("0123456789").repeated(30);
    program.writeText("KL5500.ini", "[S]\nK=" + value300 + "\n");
    EXPECT_EQ(LeggiINI("S", "K"), value300.left(254));
}

TEST_F(IniProceduresTest, ScriviINIWritesTheKeyAndLeggiINIReadsItBack) {
    program.writeText("KL5500.ini", "[CONNESSIONE]\nBRINA=http://b\n");
    EXPECT_TRUE(ScriviINI("DATABASE ESTERNI", "MDB_VX7310", "/dati/TenutaDoc.mdb"));
    EXPECT_EQ(LeggiINI("DATABASE ESTERNI", "MDB_VX7310"), "/dati/TenutaDoc.mdb");
    EXPECT_EQ(LeggiINI("CONNESSIONE", "BRINA"), "http://b");
}

// A setting that is not stored is told as the procedure's error, and the
// file keeps what it held.
TEST(ScriviINIFailure, AFolderThatCannotBeWrittenGivesFalse) {
    ScriptedDialogs dlg;
    kl::setProgramFolder("/nonexistent/kl5500");
    dlg.expectMessage("ScriviINI - 70 - Permesso negato").withIcon(kl::Icon::Critical);
    EXPECT_FALSE(ScriviINI("S", "K", "V"));
    dlg.verify();
    kl::setProgramFolder(QString());
}

TEST_F(IniProceduresTest, ScriviINIOnAFullDiskSaysSoAndKeepsTheFile) {
    program.writeText("KL5500.ini", "[CONNESSIONE]\nBRINA=http://b\n");
    const QByteArray before = program.readBytes("KL5500.ini");
    dlg.expectMessage("ScriviINI - 61 - Disco pieno").withIcon(kl::Icon::Critical);
    {
        kl::test::FileSizeLimit full(4096);
        EXPECT_FALSE(ScriviINI("DATABASE ESTERNI", "MDB_VX7310", QString(5000, u'x')));
    }
    dlg.verify();
    EXPECT_EQ(program.readBytes("KL5500.ini"), before);
}

}  // namespace
