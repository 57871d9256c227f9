#pragma once

#include "startup/StartupStepLabel.h"

#include <QString>

// The start-up, from the command line (kl::rawCommandLine) to the main menu:
// run mode, splash, INI check, opening, initialisation and upgrade of
// KL5500.mdb, suppressed dossiers, operator, the check of the directives'
// decoding data, working context, daily compaction, then the frame MDI_Main
// with the main menu; the start-up window is unloaded at the end.
//
// One handler surrounds the steps: an error that a step does not trap is
// retried after "RESUME" when the command line is exactly "DEBUG" (the
// step runs again, a bounded number of times); otherwise, or when the
// retries end, the critical message "Sè è verificato il seguente errore
// bloccante: " with the number and description (titled with the step
// label) is shown, the splash is closed and the start-up window stays as
// the program's window. Every message of the start-up closes the splash
// first; the splash is also closed at the end.
//
// True when the main frame is shown, false when a blocking error stopped
// the start-up. The end of the program (kl::ProgramEnded) passes through.
bool AvviaProgramma();
