#pragma once

#include <QString>

// File names as the program writes them ("KL5500.INI", "BAD\kl5500.bad",
// folders with a trailing "\") made to work on a file system where letter
// case matters and "/" separates folders.
namespace kl::programpath {

// "\" becomes "/".
QString withSlashes(const QString& path);

// The folder and the name joined by one "/", whatever separators and
// trailing separator each brings; an absolute name stands alone.
QString join(const QString& folder, const QString& name);

// The path of an existing file or folder whose every part matches the given
// one ignoring letter case (an exact match wins over a case-insensitive one);
// from the first part that matches nothing on, the path is kept as given, so
// a file still to be created gets the name the program gave it.
QString resolve(const QString& path);

// resolve(join(folder, name)): the usual way to reach a file of the program
// folder, e.g. inFolder(g_PathApp, "BAD\\kl5500.bad").
QString inFolder(const QString& folder, const QString& name);

}  // namespace kl::programpath
