#pragma once

// Installs the section-1 windows (the current one and the P-layout one)
// where the section-1 selector opens them, and the values-and-hours entry
// dialog where the declaration window opens it. The program calls it at
// its start.
void RegistraFinestreConsuntivo();
