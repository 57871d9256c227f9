#pragma once

#include <QString>

namespace kl {

// Moves a file to a full destination path ("\" or "/" as separators):
// - a missing source is no error: nothing happens;
// - the destination's folder is created when missing (one level: its parent
//   must exist);
// - an existing destination is replaced in one step: it is never missing
//   meanwhile, and stays as it was when the move fails (between file
//   systems the file is copied under a temporary name first).
// Raises AppError on a folder that cannot be created (76), a destination
// that may not be replaced (70), a full disk (61) or a move that fails (75); the source then
// stays where it was.
// The destination's folder is synced after the move (FolderSync::Now), or
// left to the caller that moves several files there and syncs it once
// after the last (FolderSync::ByCaller, through syncFolderOf).
enum class FolderSync { Now, ByCaller };
void moveFile(const QString& source, const QString& destination, FolderSync sync = FolderSync::Now);

}  // namespace kl
