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
#include <QTemporaryDir>

#include <optional>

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

// The bytes of `file`; none when it cannot be read whole.
std::optional<QByteArray> bytesOf(const QString& file) {
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
    QByteArray bytes = f.readAll();
    if (f.error() != QFileDevice::NoError || bytes.size() != f.size()) return std::nullopt;
    return bytes;
}

bool writeScratch(const QString& file, const QByteArray& bytes) {
    QFile f(file);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.flush()) return false;
    f.close();
    return f.error() == QFileDevice::NoError;
}

// Whether a file of `size` bytes finds no room beside the store's file: the
// store's work file says only that it could not be written, not why.
bool noRoomFor(const QString& file, qsizetype size) {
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

// `file` under a name of `work` never read before (a symbolic link to it),
// empty when it cannot be made. Qt keeps a store it has read under its name
// and reads it again only when the file's size or time differ, and a file
// written a moment ago (on FAT the time counts two seconds) may differ in
// neither.
QString freshName(const QTemporaryDir& work, const QString& file, const QString& name) {
    const QString fresh = work.filePath(name);
    if (!work.isValid() || !QFileInfo::exists(file) ||
        ::symlink(QFile::encodeName(QFileInfo(file).absoluteFilePath()).constData(),
                  QFile::encodeName(fresh).constData()) != 0)
        return QString();
    return fresh;
}

// The store's text is made in a work folder of the system's temporary
// folder, which may lie on another disk than the store's file: either
// without room is a full disk.
[[noreturn]] void raiseNotSaved(const QString& file, const QString& scratch, qsizetype size) {
    const bool full = noRoomFor(file, size) || noRoomFor(scratch, size);
    raiseError(full ? err::DiskFull : err::InvalidProcedureCall, QStringLiteral("SaveSetting"));
}

}  // namespace

QString settingsFolder() {
    if (!folderOverride().isEmpty()) return folderOverride();
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
        .filePath(QStringLiteral("KL5500"));
}

void setSettingsFolder(const QString& folder) { folderOverride() = folder; }

QString GetSetting(const QString& appName, const QString& section, const QString& key, const QString& defaultValue) {
    const QString file = storeFile(appName);
    const QTemporaryDir work;
    const QString fresh = freshName(work, file, QStringLiteral("read.ini"));
    QSettings store(fresh.isEmpty() ? file : fresh, QSettings::IniFormat);
    enterSection(store, section);
    return store.value(storedName(store.childKeys(), key), defaultValue).toString();
}

void SaveSetting(const QString& appName, const QString& section, const QString& key, const QString& value) {
    QDir().mkpath(settingsFolder());
    const QString file = storeFile(appName);
    const bool existed = QFileInfo::exists(file);
    const std::optional<QByteArray> previous = existed ? bytesOf(file) : QByteArray();
    if (!previous) raiseError(err::InvalidProcedureCall, QStringLiteral("SaveSetting"));
    // The store's text is made by the store in a work file of its own, then
    // written whole in the file's place by the one checked write: the file
    // there before stays until the new one is on the disk, with no second
    // name (which FAT and some network shares refuse).
    QTemporaryDir work;
    const QString scratch = work.filePath(QStringLiteral("store.ini"));
    const qsizetype size = previous->size() + key.size() + value.toUtf8().size() + section.size() + 8;
    // A work folder that could not be made is probed for room where it was
    // to stand, in the temporary folder.
    if (!work.isValid()) raiseNotSaved(file, QDir(QDir::tempPath()).filePath(QStringLiteral("store.ini")), size);
    if (!writeScratch(scratch, *previous)) raiseNotSaved(file, scratch, size);
    QMap<QString, QString> expected;
    {
        QSettings store(scratch, QSettings::IniFormat);
        enterSection(store, section);
        store.setValue(storedName(store.childKeys(), key), value);
        store.endGroup();
        expected = contents(store);
        store.sync();
        if (store.status() != QSettings::NoError) raiseNotSaved(file, scratch, size);
    }
    // The store's own write can put a cut-off file in place when the disk
    // has no room, and tell nothing: what it wrote is read back first.
    const QString check = freshName(work, scratch, QStringLiteral("check.ini"));
    if (check.isEmpty()) raiseNotSaved(file, scratch, size);
    {
        QSettings written(check, QSettings::IniFormat);
        if (written.status() != QSettings::NoError || contents(written) != expected) raiseNotSaved(file, scratch, size);
    }
    const std::optional<QByteArray> made = bytesOf(scratch);
    if (!made) raiseNotSaved(file, scratch, size);
    const FileWrite written = writeWholeFile(file, *made);
    if (!written)
        raiseError(written.diskFull ? err::DiskFull : err::InvalidProcedureCall, QStringLiteral("SaveSetting"));
    // Read back whole before the call returns; a file that does not hold
    // what was written gives way to the one there before.
    if (bytesOf(file) == made) return;
    if (existed) writeWholeFile(file, *previous);
    raiseError(err::InvalidProcedureCall, QStringLiteral("SaveSetting"));
}

}  // namespace kl
