#pragma once

#include <QString>

namespace kl {

// Paths built by the program may carry "\" as separator (folder & "\" & name):
// the local form uses "/" throughout.
QString localPath(const QString& path);

// The folder part of a path: everything before its last separator ("\" or
// "/"), in local form; empty when there is none.
QString folderPart(const QString& path);

// A folder and a name joined by exactly one separator, in local form.
QString joinPath(const QString& folder, const QString& name);

}  // namespace kl
