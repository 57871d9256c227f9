#pragma once

// Installs the menu's windows where logic below them shows them: the
// receipts-database path window of the context loader
// (core/ReceiptsPathWindow.h). The program calls it at its start.
void RegistraFinestreMenu();
