#include "platform/ini/SettingsStore.h"

#include "platform/base/AppError.h"
#include "platform/base/DurableFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>

#include <cstdio>

#include <unistd.h>

namespace kl {

namespace {

QString& folderOverride() {
    static QString folder;
    return folder;
}

QString storeFile(const QString& appName) { return QDir(settingsFolder()).filePath(appName + QStringLiteral(".ini")); }

// The spelling already in the store of a name, or the name as given.
QString storedName(const QStringList& names, const QString& wanted) {
    for (const QString& name : names)
        if (name.compare(wanted, Qt::CaseInsensitive) == 0) return name;
    return wanted;
}

void enterSection(QSettings& store, const QString& section) {
    store.beginGroup(storedName(store.childGroups(), section));
}

// Whether a file as large as the store's with `all` in it finds no room
// beside it: the store says only that it could not write, not why.
bool noRoomFor(const QString& file, const QMap<QString, QString>& all) {
    qsizetype size = QFileInfo(file).size();
    for (auto it = all.begin(); it != all.end(); ++it) size += it.key().size() + it.value().toUtf8().size() + 4;
    const QString probe = file + QStringLiteral(".kl-probe");
    const FileWrite written = writeWholeFile(probe, QByteArray(size, ' '));
    QFile::remove(probe);
    return !written && written.diskFull;
}

// Every key of the store with its value as text.
QMap<QString, QString> contents(QSettings& store) {
    QMap<QString, QString> all;
    for (const QString& key : store.allKeys()) all.insert(key, store.value(key).toString());
    return all;
}

}  // namespace

QString settingsFolder() {
    if (!folderOverride().isEmpty()) return folderOverride();
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
        .filePath(QStringLiteral("KL5500"));
}

void setSettingsFolder(const QString& folder) { folderOverride() = folder; }

QString GetSetting(const QString& appName, const QString& section, const QString& key, const QString& defaultValue) {
    QSettings store(storeFile(appName), QSettings::IniFormat);
    enterSection(store, section);
    return store.value(storedName(store.childKeys(), key), defaultValue).toString();
}

void SaveSetting(const QString& appName, const QString& section, const QString& key, const QString& value) {
    QDir().mkpath(settingsFolder());
    const QString file = storeFile(appName);
    // The store's own write can put a cut-off file in place when the disk
    // has no room: the file there before is kept under a second name (a
    // link, which takes no room) until the new one is read back whole, and
    // put back otherwise.
    const QString kept = file + QStringLiteral(".kl-previous");
    QFile::remove(kept);
    const bool previous =
        QFile::exists(file) && ::link(QFile::encodeName(file).constData(), QFile::encodeName(kept).constData()) == 0;
    QSettings store(file, QSettings::IniFormat);
    enterSection(store, section);
    store.setValue(storedName(store.childKeys(), key), value);
    store.endGroup();
    const QMap<QString, QString> expected = contents(store);
    store.sync();
    bool written = store.status() == QSettings::NoError;
    if (written) {
        // Read back through a name of its own: the store keeps what it
        // wrote in memory under the file's name.
        const QString readBack = file + QStringLiteral(".kl-check");
        QFile::remove(readBack);
        written = ::link(QFile::encodeName(file).constData(), QFile::encodeName(readBack).constData()) == 0;
        if (written) {
            QSettings check(readBack, QSettings::IniFormat);
            written = check.status() == QSettings::NoError && contents(check) == expected;
        }
        QFile::remove(readBack);
    }
    if (written) {
        QFile::remove(kept);
        return;
    }
    if (previous) std::rename(QFile::encodeName(kept).constData(), QFile::encodeName(file).constData());
    raiseError(noRoomFor(file, expected) ? err::DiskFull : err::InvalidProcedureCall, QStringLiteral("SaveSetting"));
}

}  // namespace kl
