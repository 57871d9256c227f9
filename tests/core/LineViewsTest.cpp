// The lines of a text as views into it: the same lines as the text file
// reader cuts, and record lines and blanks cut from a view as from a text of
// their own.

#include "core/BlankTrim.h"
#include "core/Globals.h"
#include "core/LineViews.h"
#include "core/RecordLines.h"

#include "QStringPrinting.h"
#include "platform/base/TextFile.h"
#include "platform/base/Windows1252.h"
#include "support/ErrorNumber.h"
#include "support/TempFolder.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

QStringList copie(const VisteRighe& viste) {
    QStringList righe;
    for (const QStringView riga : viste) righe << riga.toString();
    return righe;
}

// Every way a line can end, empty lines, ends at the very end or not, bytes
// of the code page above 0x7F (0x80-0x9F are not Latin-1).
const QByteArray kTesti[] = {
    "",
    "a",
    "\r\n",
    "\n",
    "\r",
    "\r\r",
    "\n\r",
    "\r\n\r\n",
    "a\r\nb",
    "a\r\nb\r\n",
    "a\rb\nc\r\nd",
    "a\n\nb\n",
    "\r\na\r\n\r\n",
    "#1#,#2#\r\n#3#\n\r#4#",
    " x \r\n\ty\t",
    "\x80\x92\xe0\r\n\xa0\x9f",
    "caff\xe8\r\n\x85\n",
};

TEST(VisteRigheTest, TheLinesAreThoseTheTextFileReaderCuts) {
    for (const QByteArray& byte : kTesti) {
        SCOPED_TRACE(byte.toHex().toStdString());
        const QString testo = kl::windows1252::decode(byte);
        const VisteRighe viste(testo);
        EXPECT_EQ(copie(viste), kl::textfile::windows1252Lines(byte));
        EXPECT_EQ(copie(viste), kl::textfile::splitLines(testo));
        EXPECT_EQ(viste.size(), kl::textfile::splitLines(testo).size());
        EXPECT_EQ(copie(VisteRighe(QByteArrayView(byte))), kl::textfile::windows1252Lines(byte));
    }
}

TEST(VisteRigheTest, AnEmptyFileAndBytesWithoutStorageHaveNoLines) {
    // An empty file reads as bytes that may have no storage: the walk must
    // not search them (a null pointer given to memchr, which the undefined
    // behaviour sanitizer stops on).
    TempFolder folder;
    QFile file(folder.writeBytes(QStringLiteral("vuoto.txt"), QByteArray()));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray letti = file.readAll();
    const QByteArrayView viste[] = {QByteArrayView(letti), QByteArrayView(), QByteArrayView(QByteArray()),
                                    QByteArrayView(static_cast<const char*>(nullptr), 0)};
    for (const QByteArrayView byte : viste) {
        SCOPED_TRACE(byte.isNull() ? "null" : "empty");
        const VisteRighe righe(byte);
        EXPECT_TRUE(righe.isEmpty());
        EXPECT_EQ(righe.begin(), righe.end());
    }
    EXPECT_TRUE(VisteRighe(QString()).isEmpty());
}

// A text without its end blanks is the piece QString::mid gives of it
// (the text itself when nothing is cut: a null text stays null, an empty
// one empty), the piece the view of it is cut to.
TEST(VisteRigheTest, ATextsEndBlanksAreCutAsFromItsView) {
    const QString testi[] = {
        QString(),
        "",
        " ",
        "   ",
        "a",
        " a",
        "a ",
        "  a b  ",
        "\ta\t",
        " \ta\t ",
        "\r\n",
        " \r\n ",
        "\u00a0a\u00a0",
        " caff\u00e8 ",
        "\u20ac",
        QString(40000, u'x') + ' ',
    };
    for (const QString& testo : testi) {
        SCOPED_TRACE(testo.left(20).toStdString());
        const QStringView vista = senzaSpaziAgliEstremi(QStringView(testo));
        const qsizetype inizio = testo.isNull() ? 0 : vista.constData() - testo.constData();
        const QString atteso = testo.mid(inizio, vista.size());
        const QString tagliato = senzaSpaziAgliEstremi(testo);
        EXPECT_EQ(tagliato, atteso);
        EXPECT_EQ(tagliato.isNull(), atteso.isNull());
        EXPECT_EQ(tagliato, vista.toString());
    }
}

TEST(VisteRigheTest, ARecordLineCutFromAViewIsCutAsItsOwnText) {
    // A line that is not closed ends at its own end, whatever follows it in
    // the text; blanks at its ends are cut as from a text of its own.
    const VisteRighe viste(QStringLiteral(" #A#,#12.50# \r\n#B#,#C\r\n#D#,##\r\n  \r\n#E#"));
    for (const QStringView riga : viste) {
        SCOPED_TRACE(riga.toString().toStdString());
        const QString propria = riga.toString();
        EXPECT_EQ(senzaSpaziAgliEstremi(riga).toString(), senzaSpaziAgliEstremi(propria));
        g_CampiRecord.fill(QStringLiteral("vecchio"));
        const int erroreVista = kl::test::errorNumberOf([&] { ScomponiRecord(riga.trimmed()); });
        const auto daVista = g_CampiRecord;
        g_CampiRecord.fill(QStringLiteral("vecchio"));
        const int erroreTesto = kl::test::errorNumberOf([&] { ScomponiRecord(propria.trimmed()); });
        EXPECT_EQ(erroreVista, erroreTesto);
        EXPECT_EQ(daVista, g_CampiRecord);
    }
}

}  // namespace
