#pragma once

#include <QString>

// The total of macro-item 11 of Consuntivi is held again as macro-item 12
// of ConsuntiviAttivita; an older update could leave the two different
// ("discordant"). These work on the working-context dossier g_NumPratica.

// The dossier has an activity whose Consuntivi 11 and ConsuntiviAttivita 12
// amounts differ. Errors reach the caller.
bool EsistonoConsuntiviAttivitaDiscordanti();

// The repair is safe: for every discordant activity, the sum of its
// Consuntivi (A) and the sum of its ConsuntiviAzienda (B, 0 without rows)
// with its macro-item 11 (C) satisfy |A - (B + C)| <= 1 euro. No discordant
// activity: True. An error ends the check with False, wherever it happens:
// an activity that could not be read was never checked, so the repair is
// not safe; with the command line "DEBUG" the box "RESUME" tries the
// failing step again first.
bool ConsuntiviAttivitaCorreggibili();

// Sets ConsuntiviAttivita 12 to Consuntivi 11 on the dossier's discordant
// activities (one statement, fail-on-error). Errors reach the caller.
void CorreggiIncoerenzaConsuntivoAttivita();

// The start-up step, once the auditor was requested for a dossier whose
// final report is not transmitted: when the directive manages client
// companies and the dossier is discordant, either refuses (the repair is not
// safe: message, nothing changed) or copies KL5500.mdb to
// "KL5500-ConsuntivoAziende_<dossier>_<stamp>.mdb" (atomically; never
// restored), repairs and confirms. Sets the start-up's step label around the
// copy and the repair; errors reach the caller (the start-up's handler).
void AllineaConsuntiviCommittenti();
