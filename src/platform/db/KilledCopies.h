#pragma once

#include <QString>

namespace kl::db {

// A whole-file copy or restore killed half way (DatabaseFiles.h) leaves, in
// its destination's folder, the temporary file "<destination>.kl-tmp" (with
// a journal, -wal or -shm beside it) and the presence lock
// "<destination>.lock" that its holder did not live to remove. Removes from
// `folder` each such temporary file whose destination nobody holds (a copy
// at work in another process keeps its own), and the lock files that nobody
// holds of files that do not exist, and the temporary files of whole-file
// writes that were killed (removeKilledTemporaries). Only these names, in
// their letter case, are touched; files that cannot be removed are left.
void removeKilledCopies(const QString& folder);

}  // namespace kl::db
