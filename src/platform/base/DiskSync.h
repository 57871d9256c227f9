#pragma once

#include <QString>

namespace kl {

// The one way the program's own code puts a file's bytes, or a folder's
// names, on the disk. Each answers 0 or the system's error number.

// The bytes written through the descriptor, and what the system needs to
// read them back.
int syncDescriptor(int fd);
// The file or folder at `path`, opened for the sync alone.
int syncPath(const QString& path);
// The folder holding `path`: its names (a file created, renamed or removed
// there) stay after a power cut.
int syncFolderOf(const QString& path);

}  // namespace kl
