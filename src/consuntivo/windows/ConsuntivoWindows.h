#pragma once

// Installs the section-1 window where the section-1 selector opens it. The
// program calls it at its start.
void RegistraFinestreConsuntivo();
