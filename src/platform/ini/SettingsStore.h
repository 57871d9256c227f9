#pragma once

#include <QString>

namespace kl {

// The per-user settings store (the original's GetSetting/SaveSetting): one
// INI file per application name in the settings folder, a group per
// section. Sections and keys match ignoring letter case, as the original
// store's did ("Viduv Koral55" and "Viduv KORAL55" are one section); a new
// one is created as first written.
QString GetSetting(const QString& appName, const QString& section, const QString& key,
                   const QString& defaultValue = QString());
// The store's file is read back whole before the call returns; when it
// cannot be written the file there before stays as it was, and AppError 61
// "Disco pieno" is thrown for a disk without room, 5 otherwise.
void SaveSetting(const QString& appName, const QString& section, const QString& key, const QString& value);

// The folder of the store: the user's configuration folder unless set
// (tests point it at a temporary folder). An empty folder restores the
// default.
QString settingsFolder();
void setSettingsFolder(const QString& folder);

}  // namespace kl
