#pragma once

// Installs the auditor phase's windows where the windows below them open
// them: the activities' certification state in the section-1 selector's
// riconosciuto. The program calls it at its start.
void RegistraFinestreRiconosciuto();
