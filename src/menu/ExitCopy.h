#pragma once

// The rotating copy of KL5500.mdb made when the menu is left, in the
// program folder: backup.001, backup.002, backup.003 in turn, the marker
// 001.lst, 002.lst or 003.lst naming the copy written last (one line,
// "ultimo backup" in double quotes). The marker is the first "00?.lst" of
// the folder (letter case ignored, names in order); 001 gives backup.002,
// 002 gives backup.003, 003 and anything else (none, a stray 005.lst that
// stays) give backup.001. The database must be closed.
//
// The copy goes to a temporary name renamed over the copy's file, and the
// old marker is deleted only after that, then the new marker is written
// (through a temporary name): a failed copy leaves the previous copies and
// the old marker as they were. A failure is shown ("Errore " number " -> "
// description, warning icon, title "Errore nella copia di riserva").
void CopiaDiRiservaUscita();
