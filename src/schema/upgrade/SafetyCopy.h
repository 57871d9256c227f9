#pragma once

#include <QString>

// The whole-file copy KL5500.bak that a step takes before a change it cannot
// otherwise undo, and puts back when the change fails. Both directions write
// under a temporary name in the program folder and rename, so a failure (or
// a kill) never leaves a half-written file nor no database at all.
namespace kl::upgrade {

// KL5500.bak beside the open local database.
QString safetyCopyPath();

// Closes g_dbKL5500, copies the file to KL5500.bak (replacing an older copy)
// and opens it again, the same way, into g_dbKL5500: whatever was taken from
// the old handle is no longer usable. Errors reach the caller.
void takeSafetyCopy();

// Closes g_dbKL5500 and puts KL5500.bak back over the database file; the copy
// is deleted only once the restore has succeeded. The handle stays closed.
// Errors reach the caller, the copy kept.
void restoreSafetyCopy();

}  // namespace kl::upgrade
