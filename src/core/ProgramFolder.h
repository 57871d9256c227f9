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

}  // namespace kl
