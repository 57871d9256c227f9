#include "core/RecordLines.h"

#include "QStringPrinting.h"
#include "core/Globals.h"
#include "platform/base/AppError.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include "support/ErrorNumber.h"

namespace {

using kl::test::errorNumberOf;

// A record line of the given fields.
QString recordLine(const QStringList& fields) { return '#' + fields.join(QStringLiteral("#,#")) + '#'; }

void expectFields(const QStringList& expected) {
    for (int i = 0; i < kNumCampiRecord; ++i) {
        const QString want = i < expected.size() ? expected[i] : QString();
        EXPECT_EQ(g_CampiRecord[i], want) << "entry " << i;
    }
}

class ScomponiRecordTest : public ::testing::Test {
protected:
    // Leftovers of an earlier line must never survive into the next one.
    ScomponiRecordTest() { g_CampiRecord.fill(QStringLiteral("vecchio")); }
};

TEST_F(ScomponiRecordTest, SplitsFieldsKeepingCommasAndEmptyFields) {
    ScomponiRecord("#A#,#12.50#,##,#x,y#");
    expectFields({"A", "12.50", "", "x,y"});
}

TEST_F(ScomponiRecordTest, ClosingRecordAndEmptyLine) {
    ScomponiRecord("#Z#,#EOF#");
    expectFields({"Z", "EOF"});
    ScomponiRecord("");
    expectFields({});
}

TEST_F(ScomponiRecordTest, FiftyOneFieldsFillTheWholeArray) {
    QStringList fields;
    for (int i = 1; i <= 51; ++i) fields << QString::number(i);
    ScomponiRecord(recordLine(fields));
    expectFields(fields);
}

TEST_F(ScomponiRecordTest, AFiftySecondFieldIsAnErrorOnlyWhenNotEmpty) {
    QStringList fields;
    for (int i = 1; i <= 51; ++i) fields << QString::number(i);
    ScomponiRecord(recordLine(fields + QStringList{""}));
    expectFields(fields);
    EXPECT_EQ(errorNumberOf([&] { ScomponiRecord(recordLine(fields + QStringList{"52"})); }),
              kl::err::SubscriptOutOfRange);
}

TEST_F(ScomponiRecordTest, AHashInsideAFieldCutsItAndShiftsTheRest) {
    // "B#CD" ends at its "#"; "CD" is skipped as if it were the separator,
    // the real separator's "#" closes an empty third field and "E" lands in
    // the third entry's place.
    ScomponiRecord("#A#,#B#CD#,#E#");
    expectFields({"A", "B", "", "E"});
}

TEST_F(ScomponiRecordTest, AFieldNotClosedIsAnError) {
    EXPECT_NE(errorNumberOf([] { ScomponiRecord("#A#,#B"); }), 0);
}

TEST_F(ScomponiRecordTest, UpToTwoCharactersAfterTheLastFieldAreIgnored) {
    ScomponiRecord("#A#,#");
    expectFields({"A"});
}

TEST_F(ScomponiRecordTest, EachLineLeavesNothingOfTheOneBefore) {
    ScomponiRecord("#lungo#,#12345#,#x#,#y#");
    const QString tenuto = g_CampiRecord[1];
    ScomponiRecord("#A#,##");
    expectFields({"A", ""});
    // An empty field is an empty text, an entry past the last field none.
    EXPECT_FALSE(g_CampiRecord[1].isNull());
    EXPECT_TRUE(g_CampiRecord[2].isNull());
    // A copy kept of an earlier field stays as it was.
    EXPECT_EQ(tenuto, "12345");
    // After a field not closed, the entries from it on are empty.
    ScomponiRecord("#lungo#,#12345#,#x#,#y#");
    EXPECT_NE(errorNumberOf([] { ScomponiRecord("#B#,#C"); }), 0);
    expectFields({"B"});
}

// The closing "#" of a field is found eight characters at a time: it is
// the first "#" from the start as the general search finds it, wherever it
// falls in or after a block of eight, also among characters that share a
// byte with "#" (U+2300, U+0123, U+2323) and non-ASCII ones.
TEST(ChiusuraCampo, IsTheFirstHashAsTheGeneralSearchFindsIt) {
    const QString riempimenti[] = {"a",
                                   QString(QChar(0x2300)),
                                   QString(QChar(0x0123)),
                                   QString(QChar(0x2323)),
                                   QString(QChar(0x00E8)),
                                   QString(QChar(0x20AC))};
    for (const QString& riempimento : riempimenti) {
        for (int lunghezza = 0; lunghezza <= 26; ++lunghezza) {
            // No "#", one "#" at each place, and two "#" a place apart.
            QList<QString> righe{riempimento.repeated(lunghezza)};
            for (int k = 0; k < lunghezza; ++k) {
                QString una = riempimento.repeated(lunghezza);
                una[k] = u'#';
                righe << una;
                if (k + 2 < lunghezza) {
                    una[k + 2] = u'#';
                    righe << una;
                }
            }
            for (const QString& riga : righe) {
                for (int da = 0; da <= lunghezza + 1; ++da) {
                    SCOPED_TRACE(riga.toStdString() + " from " + std::to_string(da));
                    EXPECT_EQ(chiusuraCampo(riga, da), QStringView(riga).indexOf(u'#', da));
                }
            }
        }
    }
}

TEST(RigaFineFile, TrueOnlyWhenTheLastLineIsTheClosingRecord) {
    TempFolder folder;
    EXPECT_TRUE(RigaFineFile(folder.writeText("ok.txt", "#D#,#1#\n#Z#,#EOF#\n")));
    EXPECT_TRUE(RigaFineFile(folder.writeText("senzafine.txt", "#D#,#1#\n#Z#,#EOF#")));
    EXPECT_FALSE(RigaFineFile(folder.writeText("riga_vuota.txt", "#D#,#1#\n#Z#,#EOF#\n\n")));
    EXPECT_FALSE(RigaFineFile(folder.writeText("troncato.txt", "#D#,#1#\n")));
    EXPECT_FALSE(RigaFineFile(folder.writeText("vuoto.txt", "")));
    EXPECT_FALSE(RigaFineFile(folder.writeText("spazio.txt", "#Z#,#EOF# \n")));
    // A lone LF does not end a line: the closing record is not a line of its own.
    EXPECT_FALSE(RigaFineFile(folder.writeBytes("solo_lf.txt", "#D#,#1#\n#Z#,#EOF#\n")));
    EXPECT_TRUE(RigaFineFile(folder.writeBytes("solo_cr.txt", "#D#,#1#\r#Z#,#EOF#\r")));
}

TEST(RigaFineFile, MissingFileRaisesFileNotFound) {
    TempFolder folder;
    EXPECT_EQ(errorNumberOf([&] { RigaFineFile(folder.filePath("manca.txt")); }), kl::err::FileNotFound);
}

struct Cleaning {
    QString given;
    QString cleaned;
};

class NormalizzaTestoASCIITable : public ::testing::TestWithParam<Cleaning> {};

TEST_P(NormalizzaTestoASCIITable, CleansByCodePage) {
    QString text = GetParam().given;
    EXPECT_EQ(NormalizzaTestoASCII(text), GetParam().cleaned);
}

INSTANTIATE_TEST_SUITE_P(
    Table, NormalizzaTestoASCIITable,
    ::testing::Values(Cleaning{"Perché è così", "Perche'' e' cosi'"}, Cleaning{"àèéìòù", "a'e'e''i'o'u'"},
                      Cleaning{"via #3", "via sharp3"}, Cleaning{"Ärger\tÜber", "ArgerUber"},
                      Cleaning{"100 €", "100 euro"}, Cleaning{"riga1\r\nriga2", "riga1\r\nriga2"},
                      Cleaning{" !\"$%&'()*+,-./09:;<=>?@AZ[\\]^_`az{|}~", " !\"$%&'()*+,-./09:;<=>?@AZ[\\]^_`az{|}~"},
                      // 138 154 142 158 159 221 181
                      Cleaning{QString::fromUtf8("ŠšŽžŸÝµ"), "SsZzYYu"},
                      // 192-197 199 198 200-203 208 209
                      Cleaning{QString::fromUtf8("ÀÁÂÃÄÅÇÆÈÉÊËÐÑ"), "AAAAAACEEEEEDN"},
                      // 210-214 216 217-220 223
                      Cleaning{QString::fromUtf8("ÒÓÔÕÖØÙÚÛÜß"), "OOOOOOUUUUb"},
                      // 224-229 after the accent step: á â ã ä å; 230 231 232-235
                      Cleaning{QString::fromUtf8("áâãäåæçêë"), "aaaaaecee"},
                      // 236-239 after the accent step: í î ï; 240-248 and the rest
                      Cleaning{QString::fromUtf8("íîïðñóôõöøúûüýÿþ"), "iiionooooouuuyyp"},
                      // dropped: control characters, 129-137 except those above, 160-191,
                      // 204-207, 215, 222, 247, and typographic quotes
                      Cleaning{QString::fromUtf8("a\x01"
                                                 "b‚c«d°eÌfÍg×hÞi÷j“k”l’m"),
                               "abcdefghijklm"}));

TEST(NormalizzaTestoASCII, ChangesTheArgumentOnlyForTheAccentedVowels) {
    QString text = QString::fromUtf8("è#Ä");
    NormalizzaTestoASCII(text);
    EXPECT_EQ(text, QString::fromUtf8("e'#Ä"));
}

TEST(Riempi, FillsToAtLeastTheLengthAndNeverCuts) {
    EXPECT_EQ(RiempiInTesta("7", 4, "0"), "0007");
    EXPECT_EQ(RiempiInCoda("AB", 5, " "), "AB   ");
    EXPECT_EQ(RiempiInCoda("ABCDEF", 4, " "), "ABCDEF");
    EXPECT_EQ(RiempiInTesta("ABCDEF", 4, "0"), "ABCDEF");
    EXPECT_EQ(RiempiInCoda("AB", 5, "xy"), "ABxyxy");
    EXPECT_EQ(RiempiInTesta("AB", 5, "xy"), "xyxyAB");
    EXPECT_EQ(RiempiInCoda("AB", 5, ""), "AB");
}

TEST(CompletaConSpazi, RightAlignsAndKeepsLongerTexts) {
    EXPECT_EQ(CompletaConSpazi("12", 5), "   12");
    EXPECT_EQ(CompletaConSpazi("123456", 5), "123456");
    EXPECT_EQ(CompletaConSpazi("", 2), "  ");
}

}  // namespace
