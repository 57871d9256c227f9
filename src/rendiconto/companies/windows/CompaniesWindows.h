#pragma once

// Installs the client-company selector at riconosciuto as the window of the
// auditor-phase menu's "Gestione Committenti". The program calls it at its
// start.
void RegistraFinestreCommittentiRiconosciuto();
