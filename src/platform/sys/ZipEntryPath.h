#pragma once

#include <QString>

namespace kl {

// The path, relative to the extraction folder, that an archive entry's name
// gives ("\" taken as a separator too); empty when the name would leave that
// folder (an absolute path, a drive, a ".." part) or names nothing.
QString safeEntryPath(const QString& entryName);

}  // namespace kl
