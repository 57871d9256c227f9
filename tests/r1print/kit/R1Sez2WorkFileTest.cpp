// The section-2 line rule and its work file: the bytes written for each kind
// of text, the pages read back, and the agreement with the count the
// final-report window shows.

#include "r1print/kit/R1Sez2WorkFile.h"

#include "core/Globals.h"
#include "core/Sez2TextLines.h"
#include "platform/base/AppError.h"
#include "rendiconto/ActivityReport.h"
#include "support/TempFolder.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

QString lettere(int quante, char16_t c = u'x') { return QString(quante, QChar(c)); }

class R1Sez2WorkFile : public ::testing::Test {
protected:
    R1Sez2WorkFile() { g_PathApp = folder.path() + QStringLiteral("/"); }
    ~R1Sez2WorkFile() override { g_PathApp.clear(); }

    QByteArray bytes() const {
        QFile f(folder.filePath(QStringLiteral("temptxtSez2.txt")));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return f.readAll();
    }

    TempFolder folder;
};

TEST(Sez2TextLines, TheNextLineTakesItsBreakAndLeavesTheRest) {
    const struct {
        const char* name;
        QString testo, riga, resto;
    } cases[] = {
        {"a full line cut after its last blank", lettere(50) + " " + lettere(60), lettere(50) + " ", lettere(60)},
        {"a line broken by CR LF", "abc\r\ndef", "abc", "def"},
        {"a lone carriage return at the end", "abc\r", "abc", ""},
        {"a line feed alone stays in the line", "ab\ncd", "ab\ncd", ""},
        {"a word of 99 characters", lettere(99), lettere(98), lettere(1)},
        {"blanks are kept", "  a  ", "  a  ", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QString resto = c.testo;
        EXPECT_EQ(ProssimaRigaSez2(resto), c.riga);
        EXPECT_EQ(resto, c.resto);
    }
}

TEST_F(R1Sez2WorkFile, WritesEachKindOfTextAndAgreesWithTheLineCount) {
    const QString conSpazi150 = lettere(59) + " " + lettere(59) + " " + lettere(30);
    const struct {
        const char* name;
        QString testo;
        QByteArray file;
    } cases[] = {
        {"empty", "", ""},
        {"150 characters with blanks: cut after the last blank of the first 98, the blank dropped", conSpazi150,
         (lettere(59) + "\r\n" + lettere(59) + " " + lettere(30) + "\r\n").toUtf8()},
        {"a word of 120 characters", lettere(120, u'y'),
         (lettere(98, u'y') + "\r\n" + lettere(22, u'y') + "\r\n").toUtf8()},
        {"CR LF paragraphs, an empty line, leading and trailing blanks removed",
         "  Primo paragrafo.\r\n\r\nSecondo paragrafo.   ", "Primo paragrafo.\r\n\r\nSecondo paragrafo.\r\n"},
        {"a final break adds no line", "Fine.\r\n", "Fine.\r\n"},
        {"a lone carriage return at the end ends the text", "Fine.\r", "Fine.\r\n"},
        {"a line feed alone stays inside its line", "uno\ndue", "uno\ndue\r\n"},
        {"letters outside Windows-1252 survive", QStringLiteral("Łódź: łączność € ő"),
         QStringLiteral("Łódź: łączność € ő\r\n").toUtf8()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const int righe = ScriviFileTestoSez2(c.testo);
        EXPECT_EQ(bytes(), c.file);
        EXPECT_EQ(righe, c.file.count("\r\n"));
        // The window's count of the same text is the number of lines printed.
        EXPECT_EQ(ContaNumeroRighe(c.testo), righe);
    }
    // Nothing but the file stays in the folder (no temporary left behind).
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"temptxtSez2.txt"});
}

TEST_F(R1Sez2WorkFile, ReadsTheLinesBackInPagesOf55) {
    QStringList paragrafi;
    for (int i = 1; i <= 111; ++i) paragrafi << QStringLiteral("riga %1").arg(i);
    ASSERT_EQ(ScriviFileTestoSez2(paragrafi.join("\r\n")), 111);
    const QStringList pagine = LeggiPagineTestoSez2();
    ASSERT_EQ(pagine.size(), 3);
    EXPECT_EQ(pagine.at(0), "\r\n" + paragrafi.mid(0, 55).join("\r\n"));
    EXPECT_EQ(pagine.at(1), "\r\n" + paragrafi.mid(55, 55).join("\r\n"));
    EXPECT_EQ(pagine.at(2), "\r\nriga 111");

    // Empty lines and a lone line feed come back as they were written.
    ScriviFileTestoSez2("a\r\n\r\nb\nc");
    EXPECT_EQ(LeggiPagineTestoSez2(), QStringList{"\r\na\r\n\r\nb\nc"});
    ScriviFileTestoSez2(QString());
    EXPECT_TRUE(LeggiPagineTestoSez2().isEmpty());
}

TEST_F(R1Sez2WorkFile, AMissingProgramFolderIsAnError) {
    g_PathApp = folder.filePath(QStringLiteral("manca/"));
    try {
        ScriviFileTestoSez2("testo");
        ADD_FAILURE() << "no error";
    } catch (const kl::AppError& e) {
        EXPECT_EQ(e.number(), 76);
    }
    EXPECT_THROW(LeggiPagineTestoSez2(), kl::AppError);
}

}  // namespace
