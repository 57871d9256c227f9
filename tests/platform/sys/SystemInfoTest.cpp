#include "platform/sys/SystemInfo.h"

#include <QFile>
#include <QSysInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class SystemInfoTest : public ::testing::Test {
protected:
    QString file(const QString& name, const QByteArray& text) {
        const QString path = dir.filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
        return path;
    }
    QTemporaryDir dir;
};

TEST_F(SystemInfoTest, MemoryLinesInMegabytesRoundedHalfToEven) {
    // 1536 kB = 1.5 MB -> 2; 2560 kB = 2.5 MB -> 2; 1025 kB -> 1.
    const QString meminfo = file("meminfo",
                                 "MemTotal:        8388608 kB\n"
                                 "MemFree:          100000 kB\n"
                                 "MemAvailable:       1536 kB\n"
                                 "SwapTotal:          2560 kB\n"
                                 "SwapFree:           1025 kB\n");
    EXPECT_EQ(kl::descrizioneMemoria(meminfo),
              "     Total RAM = 8192MB\r\n"
              "     Available RAM = 2MB\r\n"
              "     Total Virtual Memory = 2MB\r\n"
              "     Available Virtual Memory = 1MB");
    EXPECT_EQ(kl::descrizioneMemoria(dir.filePath("assente")),
              "     Total RAM = 0MB\r\n     Available RAM = 0MB\r\n     Total Virtual Memory = 0MB\r\n"
              "     Available Virtual Memory = 0MB");
}

TEST_F(SystemInfoTest, SystemNameFromOsReleaseAndKernelVersion) {
    const QString versione = "\r\n     Versione: " + QSysInfo::kernelVersion();
    EXPECT_EQ(kl::descrizioneSistemaOperativo(
                  file("a", "NAME=\"Debian GNU/Linux\"\nPRETTY_NAME=\"Debian GNU/Linux 12 (bookworm)\"\n")),
              "     Debian GNU/Linux 12 (bookworm)" + versione);
    EXPECT_EQ(kl::descrizioneSistemaOperativo(file("b", "NAME='Fedora Linux'\nID=fedora\n")),
              "     Fedora Linux" + versione);
    EXPECT_EQ(kl::descrizioneSistemaOperativo(dir.filePath("assente")), "     ?" + versione);
}

TEST_F(SystemInfoTest, TheBrowserVariableNamesTheBrowser) {
    const QByteArray prima = qgetenv("BROWSER");
    qputenv("BROWSER", "firefox:chromium");
    EXPECT_EQ(kl::descrizioneBrowser(), "     Browser predefinito: firefox");
    if (prima.isNull())
        qunsetenv("BROWSER");
    else
        qputenv("BROWSER", prima);
}

}  // namespace
