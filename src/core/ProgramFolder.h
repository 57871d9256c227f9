#pragma once

#include <QString>

namespace kl {

// The program folder: g_PathApp when set (the start-up sets it; tests set a
// temporary one), otherwise the executable's folder. Without a trailing
// separator.
QString programFolder();
// Sets g_PathApp to the folder followed by one "/".
void setProgramFolder(const QString& folder);

// A name in the program folder ("\" accepted as separator).
QString inProgramFolder(const QString& name);

// Deletes a file of the program folder when it is there; AppError 75
// ("Impossibile eliminare il file " and the name) when it stays.
void removeFromProgramFolder(const QString& name);

}  // namespace kl
