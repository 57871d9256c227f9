#include "platform/base/AppError.h"
#include "platform/base/TextFile.h"
#include "platform/base/Windows1252.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace {

class TextFileTest : public ::testing::Test {
protected:
    QString path(const QString& name) const { return dir_.filePath(name); }

    QByteArray bytesOf(const QString& name) const {
        QFile f(path(name));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return f.readAll();
    }

    void putBytes(const QString& name, const QByteArray& bytes) const {
        QFile f(path(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    static int errorOf(const std::function<void()>& call) {
        try {
            call();
        } catch (const kl::AppError& e) {
            return e.number();
        }
        return 0;
    }

    QTemporaryDir dir_;
};

}  // namespace

TEST_F(TextFileTest, LinesAreWrittenAsWindows1252WithCrLf) {
    kl::textfile::writeLines(path("a.txt"), {QStringLiteral("€ àèéìòù"), QStringLiteral("“Perché” – ok"), ""});
    const QByteArray expected("\x80 \xE0\xE8\xE9\xEC\xF2\xF9\r\n\x93Perch\xE9\x94 \x96 ok\r\n\r\n");
    EXPECT_EQ(bytesOf("a.txt"), expected);
    EXPECT_EQ(kl::textfile::readLines(path("a.txt")),
              QStringList({QStringLiteral("€ àèéìòù"), QStringLiteral("“Perché” – ok"), ""}));
}

TEST_F(TextFileTest, CharactersOutsideTheCodePageBecomeQuestionMarks) {
    kl::textfile::writeAll(path("q.txt"), QStringLiteral("漢字 😀 ok"));
    EXPECT_EQ(bytesOf("q.txt"), QByteArray("?? ? ok"));
}

TEST_F(TextFileTest, EveryByteSurvivesARoundTrip) {
    QByteArray all;
    for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
    EXPECT_EQ(kl::windows1252::encode(kl::windows1252::decode(all)), all);
    EXPECT_EQ(kl::windows1252::decode("\x80\x9F\xA0\xFF"), QStringLiteral("€Ÿ\u00A0ÿ"));
    // A copy is the file its text read and written again gives, replacing
    // the copy there was.
    putBytes("origine.txt", all + "\r\nfine");
    putBytes("copia.txt", "vecchia copia piu lunga di quella nuova");
    kl::textfile::copyAll(path("origine.txt"), path("copia.txt"));
    kl::textfile::writeAll(path("riscritta.txt"), kl::textfile::readAll(path("origine.txt")));
    EXPECT_EQ(bytesOf("copia.txt"), all + "\r\nfine");
    EXPECT_EQ(bytesOf("copia.txt"), bytesOf("riscritta.txt"));
}

TEST_F(TextFileTest, ReadingAcceptsEveryLineEnd) {
    putBytes("mixed.txt", "a\r\nb\nc\rd");
    EXPECT_EQ(kl::textfile::readLines(path("mixed.txt")), QStringList({"a", "b", "c", "d"}));
    EXPECT_EQ(kl::textfile::splitLines("a\r\n\r\n"), QStringList({"a", ""}));
    EXPECT_EQ(kl::textfile::splitLines("a\n\rb"), QStringList({"a", "", "b"}));
    EXPECT_TRUE(kl::textfile::splitLines("").isEmpty());
    EXPECT_EQ(kl::textfile::readAll(path("mixed.txt")), "a\r\nb\nc\rd");
}

// Bytes are Latin-1 as the code page reads them unless one is 0x80-0x9F:
// every byte at every place of runs up to past two blocks of sixteen and
// the eight-byte words after them, among ASCII and among accented letters.
TEST_F(TextFileTest, BytesAreLatin1UnlessOneIsBetween80And9F) {
    for (const char riempimento : {'a', '\xE9'}) {
        for (int lunghezza = 0; lunghezza <= 41; ++lunghezza) {
            QByteArray bytes(lunghezza, riempimento);
            EXPECT_TRUE(kl::windows1252::isLatin1(bytes)) << lunghezza;
            for (int k = 0; k < lunghezza; ++k) {
                for (int b = 0; b < 256; ++b) {
                    bytes[k] = static_cast<char>(b);
                    ASSERT_EQ(kl::windows1252::isLatin1(bytes), b < 0x80 || b > 0x9F)
                        << "byte " << b << " at " << k << " of " << lunghezza;
                }
                bytes[k] = riempimento;
            }
        }
    }
    EXPECT_TRUE(kl::windows1252::isLatin1(QByteArrayView()));
}

TEST_F(TextFileTest, LinesReadFromBytesAreTheLinesOfTheDecodedText) {
    // Each byte decodes alike wherever it stands, alone or in a long run.
    QByteArray all;
    for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
    QString unoPerUno;
    for (const char b : all) unoPerUno += kl::windows1252::decode(QByteArrayView(&b, 1));
    for (const QByteArray& davanti : {QByteArray(), QByteArray("x"), QByteArray(37, 'a')})
        EXPECT_EQ(kl::windows1252::decode(davanti + all + all), QString::fromLatin1(davanti) + unoPerUno + unoPerUno);
    const QByteArray casi[] = {"",
                               "a",
                               "\r",
                               "\n",
                               "\r\n",
                               "\n\r",
                               "a\r\n",
                               "a\r\nb",
                               "a\r\n\r\n",
                               "\n\n",
                               "a\r\r\nb\n\rc\r",
                               "a\n\r\n",
                               "\r\r\n\n",
                               "x\x80\r\n\x9F",
                               all + "\r\n" + all,
                               all + "\n",
                               "fine\r",
                               "fine\r\r"};
    for (const QByteArray& bytes : casi) {
        SCOPED_TRACE(bytes.toPercentEncoding().toStdString());
        const QString testo = kl::windows1252::decode(bytes);
        // The loaders' own reading of the decoded text.
        QString uniforme = testo;
        uniforme.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        uniforme.replace(QChar('\r'), QChar('\n'));
        QStringList perSeparatore = uniforme.split(QChar('\n'));
        if (!perSeparatore.isEmpty() && perSeparatore.last().isEmpty()) perSeparatore.removeLast();
        const QStringList righe = kl::textfile::windows1252Lines(bytes);
        EXPECT_EQ(righe, kl::textfile::splitLines(testo));
        EXPECT_EQ(righe, perSeparatore);
        putBytes("righe.txt", bytes);
        EXPECT_EQ(kl::textfile::readLines(path("righe.txt")), righe);
    }
}

TEST_F(TextFileTest, DiscardedWritingLeavesThePreviousFile) {
    putBytes("dps.txt", "vecchio\r\n");
    {
        kl::TextFileWriter w(path("dps.txt"));
        w.writeLine("mezzo");
        w.discard();
    }
    EXPECT_EQ(bytesOf("dps.txt"), QByteArray("vecchio\r\n"));
    {
        kl::TextFileWriter w(path("nuovo.txt"));
        w.writeLine("mezzo");
        w.discard();
    }
    EXPECT_FALSE(QFile::exists(path("nuovo.txt")));
}

TEST_F(TextFileTest, AppendingAndWritingPieceByPiece) {
    {
        kl::TextFileWriter w(path("log.txt"));
        w.write("ESITO: ");
        w.writeLine("ok");
        w.writeLine();
    }
    kl::textfile::appendLines(path("log.txt"), {"più"});
    {
        kl::TextFileWriter w(path("log.txt"), kl::TextFileWriter::Mode::Append);
        w.writeLine("fine");
        w.close();
    }
    EXPECT_EQ(bytesOf("log.txt"), QByteArray("ESITO: ok\r\n\r\npi\xF9\r\nfine\r\n"));

    kl::TextFileReader r(path("log.txt"));
    QStringList read;
    while (!r.atEnd()) read << r.readLine();
    EXPECT_EQ(read, QStringList({"ESITO: ok", "", "più", "fine"}));
    EXPECT_EQ(r.readLine(), "");

    kl::textfile::writeAll(path("log.txt"), "nuovo");  // writing replaces
    EXPECT_EQ(bytesOf("log.txt"), QByteArray("nuovo"));
}

TEST_F(TextFileTest, MissingFilesAndFoldersRaiseTheOriginalErrors) {
    EXPECT_EQ(errorOf([this] { kl::textfile::readAll(path("nessuno.txt")); }), kl::err::FileNotFound);
    EXPECT_EQ(errorOf([this] { kl::TextFileReader r(path("nessuno.txt")); }), kl::err::FileNotFound);
    EXPECT_EQ(errorOf([this] { kl::textfile::writeAll(path("manca/x.txt"), "x"); }), kl::err::PathNotFound);
    EXPECT_EQ(errorOf([this] { kl::textfile::readAll(path("manca/x.txt")); }), kl::err::PathNotFound);
    putBytes("c.txt", "c");
    EXPECT_EQ(errorOf([this] { kl::textfile::copyAll(path("nessuno.txt"), path("c.txt")); }), kl::err::FileNotFound);
    EXPECT_EQ(bytesOf("c.txt"), "c");
    EXPECT_EQ(errorOf([this] { kl::textfile::copyAll(path("c.txt"), path("manca/x.txt")); }), kl::err::PathNotFound);
}

TEST_F(TextFileTest, AFileBeingWrittenKeepsItsPreviousContentUntilComplete) {
    kl::textfile::writeAll(path("elenco.txt"), "vecchio\r\n");
    {
        // What a kill in the middle of the writing would leave on disk.
        kl::TextFileWriter w(path("elenco.txt"));
        w.writeLine("nuova riga 1");
        EXPECT_EQ(bytesOf("elenco.txt"), QByteArray("vecchio\r\n"));
        w.close();
    }
    EXPECT_EQ(bytesOf("elenco.txt"), QByteArray("nuova riga 1\r\n"));
    {
        kl::TextFileWriter w(path("elenco.txt"), kl::TextFileWriter::Mode::Append);
        w.writeLine("aggiunta");
        EXPECT_EQ(bytesOf("elenco.txt"), QByteArray("nuova riga 1\r\n"));
    }
    EXPECT_EQ(bytesOf("elenco.txt"), QByteArray("nuova riga 1\r\naggiunta\r\n"));

    // A writing interrupted by an error leaves the previous file whole.
    EXPECT_THROW(
        {
            kl::TextFileWriter w(path("elenco.txt"));
            w.writeLine("a metà");
            throw std::runtime_error("interrotto");
        },
        std::runtime_error);
    EXPECT_EQ(bytesOf("elenco.txt"), QByteArray("nuova riga 1\r\naggiunta\r\n"));
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files), QStringList({"elenco.txt"})) << "no temporary file left";
}
