#include "platform/sys/SystemInfo.h"

#include <QFile>
#include <QStandardPaths>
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

// Without a BROWSER variable and without a mimeapps.list to read, the
// browser is "not found" and no file is opened under an empty name (Qt
// warns on the standard error for that, in every assistance request).
TEST_F(SystemInfoTest, NoDefaultBrowserIsFoundWithoutOpeningAnUnnamedFile) {
    const QByteArray browser = qgetenv("BROWSER");
    const QByteArray config = qgetenv("XDG_CONFIG_HOME");
    const QByteArray dirs = qgetenv("XDG_CONFIG_DIRS");
    qunsetenv("BROWSER");
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir.filePath("config")));
    qputenv("XDG_CONFIG_DIRS", QFile::encodeName(dir.filePath("etc")));
    ASSERT_TRUE(QStandardPaths::locate(QStandardPaths::GenericConfigLocation, "mimeapps.list").isEmpty());
    static QStringList avvisi;
    avvisi.clear();
    const QtMessageHandler prima =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& testo) { avvisi << testo; });
    const QString descrizione = kl::descrizioneBrowser();
    qInstallMessageHandler(prima);
    const auto ripristina = [](const char* nome, const QByteArray& valore) {
        if (valore.isNull())
            qunsetenv(nome);
        else
            qputenv(nome, valore);
    };
    ripristina("BROWSER", browser);
    ripristina("XDG_CONFIG_HOME", config);
    ripristina("XDG_CONFIG_DIRS", dirs);
    EXPECT_EQ(descrizione, "     Browser predefinito non trovato");
    EXPECT_TRUE(avvisi.isEmpty()) << avvisi.join('\n').toStdString();
}

}  // namespace
