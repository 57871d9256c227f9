#pragma once

#include <QtGlobal>

// The client companies' trainees at riconosciuto: the period-60 rows of
// AziendeCorsiDichiarazioni (what the section-1 window declares) and the
// stage-60 rows of AziendeCorsi (what the client-company windows split).
// A row of one matches a row of the other on IdAttivita, AzIpAddress,
// AzCodice and AzCompSubCodice. Nothing here traps errors.

// True when the activity's Corsi.CommittentiGestitiRicon is exactly "S"
// (Null reads as empty). No Corsi row: error 3021.
bool CommittentiGestitiRiconosciuto(qint32 IdAttivita);

// True when some matching pair of the activity has different NumAllievi; a
// pair where either is Null does not count.
bool AllieviAziendeCorsiDiversi(qint32 IdAttivita);

// Marks the client-company split of the riconosciuto as not made
// (CommittentiGestitiRicon "N"), so that the user compiles it again after
// the declared trainees changed.
void AzzeraCommittentiGestitiRicon(qint32 IdAttivita);

// Every stage-60 company of the activity with a period-60 declaration gets
// the declared NumAllievi (Null included); the other rows and stages keep
// theirs.
void AllineaAziendeCorsiDichiarazionieAziendeCorsiStato60(qint32 IdAttivita);
