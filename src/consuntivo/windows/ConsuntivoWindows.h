#pragma once

// Installs the section-1 window where the section-1 selector opens it, and
// the values-and-hours entry dialog where the declaration window opens it.
// The program calls it at its start.
void RegistraFinestreConsuntivo();
