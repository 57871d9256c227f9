#include "platform/ini/IniFile.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

using kl::IniFile;

namespace {

const QString kSample =
    "; configurazione\n"
    "[CONNESSIONE]\n"
    "SERVIZIOPONTE=http://ponte.example/servizio\n"
    "   Spaziata   =   valore con spazi   \n"
    "Virgolette=\"  tra virgolette  \"\n"
    "Apici='tra apici'\n"
    "Spaiate=\"aperta\n"
    "Vuota=\n"
    "SenzaUguale\n"
    ";commento=no\n"
    "   ; rientrato = no\n"
    "Vero;falso=si\n"
    "\n"
    "[Database Esterni]\n"
    "MDB_VX7310=/dati/città.mdb\n"
    "[BaseDati]\n"
    "FileBackup=KL5500.zip\n"
    "[CONNESSIONE]\n"
    "Doppione=seconda sezione\n";

struct ReadCase {
    const char* name;
    QString section;
    QString key;
    QString defaultValue;
    QString expected;
};

class IniRead : public ::testing::TestWithParam<ReadCase> {
protected:
    TempFolder folder;
};

TEST_P(IniRead, FollowsThePrivateProfileRules) {
    const ReadCase c = GetParam();
    IniFile ini(folder.writeText("KL5500.ini", kSample));
    EXPECT_EQ(ini.read(c.section, c.key, c.defaultValue), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, IniRead,
    ::testing::Values(
        ReadCase{"Exact", "CONNESSIONE", "SERVIZIOPONTE", "", "http://ponte.example/servizio"},
        ReadCase{"SectionAndKeyIgnoreCase", "connessione", "ServizioPonte", "", "http://ponte.example/servizio"},
        ReadCase{"SectionWithBlank", "DATABASE ESTERNI", "mdb_vx7310", "", "/dati/città.mdb"},
        ReadCase{"BlanksAroundKeyAndValue", "CONNESSIONE", "Spaziata", "", "valore con spazi"},
        ReadCase{"DoubleQuotesStripped", "CONNESSIONE", "Virgolette", "", "  tra virgolette  "},
        ReadCase{"SingleQuotesStripped", "CONNESSIONE", "Apici", "", "tra apici"},
        ReadCase{"UnmatchedQuoteKept", "CONNESSIONE", "Spaiate", "", "\"aperta"},
        ReadCase{"EmptyValueIsNotTheDefault", "CONNESSIONE", "Vuota", "x", ""},
        ReadCase{"LineWithoutEqualsHasNoValue", "CONNESSIONE", "SenzaUguale", "x", "x"},
        ReadCase{"CommentIsNoKey", "CONNESSIONE", ";commento", "d", "d"},
        ReadCase{"IndentedCommentIsNoKey", "CONNESSIONE", "; rientrato", "d", "d"},
        ReadCase{"SemicolonInsideAKeyIsPartOfIt", "CONNESSIONE", "Vero;falso", "d", "si"},
        ReadCase{"DefaultLosesTrailingBlanks", "CONNESSIONE", "Assente", "d  ", "d"},
        ReadCase{"DefaultKeepsLeadingBlanks", "CONNESSIONE", "Assente", "  d  ", "  d"},
        ReadCase{"BlankDefaultKeepsItsFirstBlank", "CONNESSIONE", "Assente", "   ", " "},
        ReadCase{"DefaultOfAKeyWithoutEqualsLosesTrailingBlanks", "CONNESSIONE", "SenzaUguale", "x ", "x"},
        ReadCase{"AbsentKeyGivesDefault", "CONNESSIONE", "Assente", "predefinito", "predefinito"},
        ReadCase{"AbsentKeyGivesBlankDefaultUnchanged", "CONNESSIONE", "Assente", " ", " "},
        ReadCase{"AbsentKeyGivesEmptyDefault", "CONNESSIONE", "Assente", "", ""},
        ReadCase{"AbsentSectionGivesDefault", "ACROBAT READER", "pathACROBATexe", "d", "d"},
        ReadCase{"KeyOfAnotherSectionNotFound", "BaseDati", "SERVIZIOPONTE", "d", "d"},
        ReadCase{"CommentIsNoSection", "; configurazione", "x", "d", "d"},
        ReadCase{"OnlyTheFirstOfTwoSameSections", "CONNESSIONE", "Doppione", "d", "d"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(IniReadFile, MissingFileGivesTheDefault) {
    TempFolder folder;
    IniFile ini(folder.filePath("assente.ini"));
    EXPECT_EQ(ini.read("S", "K", "predefinito"), "predefinito");
    EXPECT_EQ(ini.read("S", "K", ""), "");
}

TEST(IniReadFile, ValueIsCutToTheBuffer) {
    TempFolder folder;
    const QString value300 = QString("0123456789").repeated(30);
    IniFile ini(folder.writeText("lungo.ini", "[S]\nK=" + value300 + "\nQ=\"" + value300 + "\"\n"));
    EXPECT_EQ(ini.read("S", "K", ""), value300.left(254));
    EXPECT_EQ(ini.read("S", "Q", ""), value300.left(254));
    EXPECT_EQ(ini.read("S", "assente", value300), value300.left(254));
    EXPECT_EQ(ini.read("S", "K", "", 10), value300.left(9));
}

TEST(IniReadFile, NameIsFoundIgnoringCaseAndBackslashes) {
    TempFolder folder;
    folder.writeText("Sub/KL5500.ini", "[BaseDati]\nFileBackup=copia.zip\n");
    EXPECT_EQ(IniFile(folder.path() + "\\sub\\KL5500.INI").read("BaseDati", "FileBackup", ""), "copia.zip");
}

TEST(IniReadFile, LinuxLineEndsAndMissingLastLineEndAreRead) {
    TempFolder folder;
    IniFile ini(folder.writeBytes("lf.ini", "[S]\nA=1\nB=2"));
    EXPECT_EQ(ini.read("S", "A", ""), "1");
    EXPECT_EQ(ini.read("S", "B", ""), "2");
}

}  // namespace
