#include "platform/base/ErrorLog.h"

#include "platform/base/Secrets.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QStandardPaths>

Q_LOGGING_CATEGORY(lcErrors, "kl.errors")

namespace kl {

namespace {

struct LogSettings {
    QString path;  // empty: the default
    qint64 maxBytes = 1024 * 1024;
    int keep = 3;
};

QMutex& logMutex() {
    static QMutex mutex;
    return mutex;
}

LogSettings& settings() {
    static LogSettings s;
    return s;
}

QString defaultPath() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    return folder.isEmpty() ? QString() : QDir(folder).filePath(QStringLiteral("KL5500.log"));
}

QString entryText(const AppError& error, const QString& context) {
    QString head = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    if (!context.isEmpty()) head += QStringLiteral(" [") + context + u']';
    head += QStringLiteral(" ") + error.numberAndDescription();
    if (!error.source().isEmpty()) head += QStringLiteral(" (") + error.source() + u')';
    QString text = head + u'\n';
    const QString detail = error.detail();
    if (!detail.isEmpty()) {
        for (const QString& line : detail.split(u'\n')) text += QStringLiteral("    ") + line + u'\n';
    }
    return withoutSecrets(text);
}

void rotate(const QString& path, int keep) {
    if (keep < 1) {
        QFile::remove(path);
        return;
    }
    const auto old = [&](int n) { return path + u'.' + QString::number(n); };
    QFile::remove(old(keep));
    for (int n = keep - 1; n >= 1; --n) {
        if (QFileInfo::exists(old(n))) QFile::rename(old(n), old(n + 1));
    }
    QFile::rename(path, old(1));
}

void append(const QString& path, const QByteArray& bytes, const LogSettings& s) {
    const QFileInfo info(path);
    if (!QDir().mkpath(info.absolutePath())) return;
    if (info.exists() && info.size() > 0 && info.size() + bytes.size() > s.maxBytes) rotate(path, s.keep);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append)) return;
    file.write(bytes);
}

}  // namespace

QString errorLogPath() {
    const QMutexLocker lock(&logMutex());
    return settings().path.isEmpty() ? defaultPath() : settings().path;
}

void setErrorLogPath(const QString& path) {
    const QMutexLocker lock(&logMutex());
    settings().path = path;
}

void setErrorLogRotation(qint64 maxBytes, int keep) {
    const QMutexLocker lock(&logMutex());
    settings().maxBytes = maxBytes;
    settings().keep = keep;
}

void logError(const AppError& error, const QString& context) {
    const QString text = entryText(error, context);
    qCWarning(lcErrors).noquote() << text.trimmed();
    const QString path = errorLogPath();
    if (path.isEmpty()) return;
    const QMutexLocker lock(&logMutex());
    append(path, text.toUtf8(), settings());
}

}  // namespace kl
