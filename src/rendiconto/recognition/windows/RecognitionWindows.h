#pragma once

// Installs the auditor phase's windows where the windows below them open
// them: the activities' certification state in the section-1 selector's
// riconosciuto and in the check-list window (the activities of an
// operation), and the quote-share review and the check lists in the
// auditor-phase menu. The program calls it at its start.
void RegistraFinestreRiconosciuto();
