#include "platform/sys/SystemInfo.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QSysInfo>
#include <QTextStream>

#include <cmath>

namespace kl {
namespace system_info {

const QString kRientro = QStringLiteral("     ");

// No file (an empty path, as a lookup that found nothing gives) has no lines;
// it is not opened, which would only warn on the standard error.
QStringList righe(const QString& percorso) {
    if (percorso.isEmpty()) return {};
    QFile file(percorso);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return {};
    return QString::fromUtf8(file.readAll()).split(u'\n');
}

QString senzaVirgolette(QString valore) {
    valore = valore.trimmed();
    if (valore.size() >= 2 && (valore.front() == u'"' || valore.front() == u'\'') && valore.back() == valore.front())
        valore = valore.mid(1, valore.size() - 2);
    return valore;
}

// Megabytes of a kB figure, half to even.
qint64 megabyte(qint64 kilobyte) { return qint64(std::nearbyint(double(kilobyte) / 1024.0)); }

}  // namespace system_info

QString descrizioneSistemaOperativo(const QString& osRelease) {
    QMap<QString, QString> valori;
    for (const QString& riga : system_info::righe(osRelease)) {
        const qsizetype uguale = riga.indexOf(u'=');
        if (uguale > 0) valori.insert(riga.left(uguale).trimmed(), system_info::senzaVirgolette(riga.mid(uguale + 1)));
    }
    QString nome = valori.value(QStringLiteral("PRETTY_NAME"));
    if (nome.isEmpty()) nome = valori.value(QStringLiteral("NAME"));
    if (nome.isEmpty()) nome = QStringLiteral("?");
    return system_info::kRientro + nome + QStringLiteral("\r\n") + system_info::kRientro +
           QStringLiteral("Versione: ") + QSysInfo::kernelVersion();
}

QString descrizioneBrowser() {
    QString browser = qEnvironmentVariable("BROWSER").section(u':', 0, 0).trimmed();
    if (browser.isEmpty()) {
        const QString mime =
            QStandardPaths::locate(QStandardPaths::GenericConfigLocation, QStringLiteral("mimeapps.list"));
        bool predefinite = false;
        for (const QString& riga : system_info::righe(mime)) {
            const QString r = riga.trimmed();
            if (r.startsWith(u'['))
                predefinite = r == QLatin1String("[Default Applications]");
            else if (predefinite && r.startsWith(QLatin1String("x-scheme-handler/https=")))
                browser = r.section(u'=', 1).section(u';', 0, 0).trimmed();
        }
    }
    if (browser.isEmpty()) return system_info::kRientro + QStringLiteral("Browser predefinito non trovato");
    return system_info::kRientro + QStringLiteral("Browser predefinito: ") + browser;
}

QString descrizioneMemoria(const QString& meminfo) {
    QMap<QString, qint64> kb;
    static const QRegularExpression riga(QStringLiteral("^(\\w+):\\s*(\\d+)"));
    for (const QString& r : system_info::righe(meminfo)) {
        const auto m = riga.match(r);
        if (m.hasMatch()) kb.insert(m.captured(1), m.captured(2).toLongLong());
    }
    const auto voce = [&kb](const char* etichetta, const char* chiave) {
        return system_info::kRientro + QLatin1String(etichetta) + QStringLiteral(" = ") +
               QString::number(system_info::megabyte(kb.value(QLatin1String(chiave)))) + QStringLiteral("MB");
    };
    return voce("Total RAM", "MemTotal") + QStringLiteral("\r\n") + voce("Available RAM", "MemAvailable") +
           QStringLiteral("\r\n") + voce("Total Virtual Memory", "SwapTotal") + QStringLiteral("\r\n") +
           voce("Available Virtual Memory", "SwapFree");
}

}  // namespace kl
