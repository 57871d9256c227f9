#pragma once

// Installs the declaration subsystem's windows where the windows below them
// open them: the parent-course dialog of the declaration's and of section
// 1's activity selectors, and the declaration window of its selector. The program calls it at its start.
void RegistraFinestreDichiarazione();
