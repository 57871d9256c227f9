#pragma once

// Closing declarations (period 99) of self-certified directives whose final
// report was not transmitted, in which a client company declares more
// trainees than its approved row (AziendeCorsi, stage 18, same IdAttivita,
// AzCodice, AzCompSubCodice and AzIpAddress) allows. When there are some:
// shows them, writes them to "ElencoDPSanomaleAziende.txt" in the program
// folder (replacing it) and says where. Nothing is corrected; with none,
// nothing is shown or written. Run by the structure upgrade at every start;
// errors (a file that cannot be written too) reach the caller.
void IndividuaDichiarazioniAziendeAnomale();
