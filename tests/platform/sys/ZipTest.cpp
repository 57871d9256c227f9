#include "platform/sys/Unzip.h"
#include "platform/sys/Zip.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <zip.h>

using kl::clsUnzip;
using kl::clsZip;

namespace {

QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
    f.write(bytes);
}

QByteArray databaseBytes() {
    QByteArray bytes(300000, '\0');
    for (int i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>((i * 131 + i / 7) % 256);
    return bytes;
}

// An archive written entry by entry, names as given (also names our own
// writer never makes).
void craftArchive(const QString& path, const QList<QPair<QByteArray, QByteArray>>& entries) {
    int error = 0;
    zip_t* za = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    ASSERT_NE(za, nullptr);
    for (const auto& [name, data] : entries) {
        // libzip takes the copy and frees it (last argument 1).
        void* copy = malloc(static_cast<size_t>(data.size()) + 1);
        memcpy(copy, data.constData(), static_cast<size_t>(data.size()));
        zip_source_t* src = zip_source_buffer(za, copy, static_cast<zip_uint64_t>(data.size()), 1);
        ASSERT_NE(src, nullptr);
        ASSERT_GE(zip_file_add(za, name.constData(), src, ZIP_FL_ENC_RAW), 0) << name.constData();
    }
    ASSERT_EQ(zip_close(za), 0);
}

class ZipTest : public ::testing::Test {
protected:
    QString path(const QString& name) const { return dir.filePath(name); }
    // The folder the way the windows spell it: "\" separators, trailing "\".
    QString backslashed(const QString& folder) const { return QString(folder).replace('/', '\\') + '\\'; }

    QTemporaryDir dir;
};

TEST_F(ZipTest, RoundTripKeepsEveryFileUnderItsOwnName) {
    QDir(dir.path()).mkdir("db");
    writeFile(path("db/KL5500.mdb"), databaseBytes());
    writeFile(path("db/VX7310.mdb"), "second database\r\n\x80\xFF");

    clsZip zip;
    zip.ElencoDeiFile = {path("db/KL5500.mdb"), path("db\\VX7310.mdb")};
    zip.NomeDelloZIP = "KL5500.zip";
    zip.PercorsoDiDestinazione = dir.path();
    zip.GrandezzaZip = 1400000;
    ASSERT_TRUE(zip.Zip()) << zip.lastError().toStdString();

    clsUnzip unzip;
    unzip.NomeDelloZIP = "KL5500.zip";
    unzip.PercorsoDelloZIP = backslashed(dir.path());
    unzip.PercorsoDiDestinazione = path("DBUnzip");  // created by the extraction
    EXPECT_EQ(unzip.entryNames(), (QStringList{"KL5500.mdb", "VX7310.mdb"}));
    ASSERT_TRUE(unzip.UnZip(0)) << unzip.lastError().toStdString();

    EXPECT_EQ(QDir(path("DBUnzip")).entryList(QDir::Files), (QStringList{"KL5500.mdb", "VX7310.mdb"}));
    EXPECT_TRUE(readAll(path("DBUnzip/KL5500.mdb")) == databaseBytes());
    EXPECT_EQ(readAll(path("DBUnzip/VX7310.mdb")), QByteArray("second database\r\n\x80\xFF"));
}

TEST_F(ZipTest, AFailedZipLeavesAnExistingArchiveAsItWas) {
    writeFile(path("a.mdb"), "a");
    writeFile(path("KL5500.zip"), "older archive");
    QDir(dir.path()).mkdir("other");
    writeFile(path("other/a.mdb"), "same name, other folder");

    struct Case {
        const char* name;
        QStringList files;
    };
    const Case cases[] = {
        {"missing file", {path("a.mdb"), path("missing.mdb")}},
        {"two files with one name", {path("a.mdb"), path("other/a.mdb")}},
        {"no files", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clsZip zip;
        zip.ElencoDeiFile = c.files;
        zip.NomeDelloZIP = "KL5500.zip";
        zip.PercorsoDiDestinazione = dir.path();
        EXPECT_FALSE(zip.Zip());
        EXPECT_FALSE(zip.lastError().isEmpty());
        EXPECT_EQ(readAll(path("KL5500.zip")), "older archive");
    }

    clsZip zip;
    zip.ElencoDeiFile = {path("a.mdb")};
    zip.NomeDelloZIP = "KL5500.zip";
    zip.PercorsoDiDestinazione = dir.path();
    ASSERT_TRUE(zip.Zip());
    clsUnzip unzip;
    unzip.NomeDelloZIP = "KL5500.zip";
    unzip.PercorsoDelloZIP = dir.path();
    EXPECT_EQ(unzip.entryNames(), QStringList{"a.mdb"});
}

TEST_F(ZipTest, ExtractionRefusesAnArchiveWithANameLeavingTheFolder) {
    QDir(dir.path()).mkpath("work/DBUnzip");
    const QByteArray escapes[] = {"../evil.txt",  "sub/../../evil.txt", "/tmp/evil.txt",
                                  "..\\evil.txt", "C:\\evil.txt",       "C:evil.txt"};
    for (const QByteArray& bad : escapes) {
        SCOPED_TRACE(bad.constData());
        craftArchive(path("bad.zip"), {{"good.txt", "good"}, {bad, "evil"}});
        clsUnzip unzip;
        unzip.NomeDelloZIP = "bad.zip";
        unzip.PercorsoDelloZIP = dir.path();
        unzip.PercorsoDiDestinazione = path("work/DBUnzip");
        EXPECT_FALSE(unzip.UnZip(0));
        EXPECT_TRUE(unzip.lastError().contains(QString::fromLatin1(bad))) << unzip.lastError().toStdString();
        EXPECT_TRUE(QDir(path("work/DBUnzip")).isEmpty()) << "nothing is extracted from a refused archive";
        EXPECT_FALSE(QFileInfo::exists(path("work/evil.txt")));
        EXPECT_FALSE(QFileInfo::exists(path("evil.txt")));
    }
}

TEST_F(ZipTest, FoldersInsideTheArchiveStayInsideTheExtractionFolder) {
    craftArchive(path("tree.zip"), {{"top.txt", "top"},
                                    {"sub/", ""},
                                    {"sub/inner.txt", "inner"},
                                    {"a\\b.txt", "backslashed"},
                                    {"./dot.txt", "dot"}});
    clsUnzip unzip;
    unzip.NomeDelloZIP = "tree.zip";
    unzip.PercorsoDelloZIP = dir.path();
    unzip.PercorsoDiDestinazione = path("out");
    ASSERT_TRUE(unzip.UnZip(0)) << unzip.lastError().toStdString();
    EXPECT_EQ(readAll(path("out/top.txt")), "top");
    EXPECT_EQ(readAll(path("out/sub/inner.txt")), "inner");
    EXPECT_EQ(readAll(path("out/a/b.txt")), "backslashed");
    EXPECT_EQ(readAll(path("out/dot.txt")), "dot");
}

TEST_F(ZipTest, ALinkPlantedInTheExtractionFolderIsNotFollowed) {
    QDir(dir.path()).mkpath("outside");
    QDir(dir.path()).mkpath("out");
    ASSERT_TRUE(QFile::link(path("outside"), path("out/sub")));
    writeFile(path("outside/target.txt"), "kept");
    ASSERT_TRUE(QFile::link(path("outside/target.txt"), path("out/file.txt")));

    craftArchive(path("link.zip"), {{"file.txt", "replaces the link"}});
    clsUnzip unzip;
    unzip.NomeDelloZIP = "link.zip";
    unzip.PercorsoDelloZIP = dir.path();
    unzip.PercorsoDiDestinazione = path("out");
    ASSERT_TRUE(unzip.UnZip(0));
    EXPECT_EQ(readAll(path("outside/target.txt")), "kept");
    EXPECT_EQ(readAll(path("out/file.txt")), "replaces the link");

    craftArchive(path("link.zip"), {{"sub/inner.txt", "evil"}});
    EXPECT_FALSE(unzip.UnZip(0));
    EXPECT_FALSE(QFileInfo::exists(path("outside/inner.txt")));
}

TEST_F(ZipTest, NoFolderIsCreatedThroughAPlantedLink) {
    QDir(dir.path()).mkpath("outside");
    QDir(dir.path()).mkpath("out");
    ASSERT_TRUE(QFile::link(path("outside"), path("out/sub")));
    const QList<QPair<QByteArray, QByteArray>> archives[] = {
        {{"sub/deeper/inner.txt", "evil"}},
        {{"sub/deeper/", ""}},
        {{"sub/deeper/more/", ""}, {"x.txt", "x"}},
    };
    for (const auto& entries : archives) {
        SCOPED_TRACE(entries.first().first.constData());
        craftArchive(path("link.zip"), entries);
        clsUnzip unzip;
        unzip.NomeDelloZIP = "link.zip";
        unzip.PercorsoDelloZIP = dir.path();
        unzip.PercorsoDiDestinazione = path("out");
        EXPECT_FALSE(unzip.UnZip(0));
        EXPECT_TRUE(QDir(path("outside")).isEmpty()) << "nothing is created where the link leads";
    }
    EXPECT_TRUE(QFileInfo(path("out/sub")).isSymLink());
}

TEST_F(ZipTest, AMissingOrDamagedArchiveIsNotExtracted) {
    writeFile(path("damaged.zip"), "PK\x03\x04 not really an archive");
    for (const char* name : {"missing.zip", "damaged.zip"}) {
        SCOPED_TRACE(name);
        clsUnzip unzip;
        unzip.NomeDelloZIP = name;
        unzip.PercorsoDelloZIP = dir.path();
        unzip.PercorsoDiDestinazione = path("out");
        EXPECT_FALSE(unzip.UnZip(0));
        EXPECT_FALSE(unzip.lastError().isEmpty());
        EXPECT_TRUE(unzip.entryNames().isEmpty());
    }
}

}  // namespace
