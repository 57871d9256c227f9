#include "platform/ini/SettingsStore.h"

#include "platform/base/AppError.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>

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
    QSettings store(storeFile(appName), QSettings::IniFormat);
    enterSection(store, section);
    store.setValue(storedName(store.childKeys(), key), value);
    store.endGroup();
    store.sync();
    if (store.status() != QSettings::NoError) raiseError(err::InvalidProcedureCall, QStringLiteral("SaveSetting"));
}

}  // namespace kl
