#pragma once

#include <QString>

namespace kl {

// Moves a file to a full destination path ("\" or "/" as separators):
// - a missing source is no error: nothing happens;
// - the destination's folder is created when missing (one level: its parent
//   must exist);
// - an existing destination is replaced.
// Raises AppError on a folder that cannot be created (76), a destination
// that cannot be removed (70) or a move that fails (75); the source then
// stays where it was.
void moveFile(const QString& source, const QString& destination);

}  // namespace kl
