#pragma once

#include <QString>

namespace kl {

// The program folder (the executable's folder unless set; tests set a
// temporary one), without a trailing separator.
QString programFolder();
void setProgramFolder(const QString& folder);

// A name in the program folder.
QString inProgramFolder(const QString& name);

}  // namespace kl
