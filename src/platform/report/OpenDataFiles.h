#pragma once

#include <QString>

#include <functional>
#include <memory>
#include <vector>

namespace kl {
class Database;
}

namespace kl::report {

// The program holds its database files with exclusive locks, so a report
// never opens its data file itself: it reads through the program's handle
// on that file. The program says which handles it has open.
using OpenDatabases = std::function<std::vector<std::shared_ptr<Database>>()>;

// Installs the provider of the program's open handles; returns the one it
// replaces.
OpenDatabases setOpenDatabases(OpenDatabases provider);

// The open handle whose file is `path` (letter case and "\" separators as the
// program writes paths are accepted). err::DataFileNotOpen when none is.
std::shared_ptr<Database> openDatabaseOf(const QString& path);

}  // namespace kl::report
