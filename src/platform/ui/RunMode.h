#pragma once

#include <QString>

// The run mode: "DEBUG", "FUNZIONARIO" or empty, set once by the start-up
// from the command line.
extern QString g_ModoEsecuzione;

namespace kl {

// The command line exactly as the program received it. Some error handlers
// compare it, letter case included, with "DEBUG" rather than reading the
// run mode.
const QString& rawCommandLine();
void setRawCommandLine(const QString& commandLine);

}  // namespace kl
