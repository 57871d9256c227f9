#pragma once

// The first thing a start does with the databases, before anything opens
// them: a record left by a run that changes both databases and did not end
// (a crash, a power cut; UnfinishedRunRecord.h) has both files put back from
// the copies it names, and the user is told ("... non è terminato: le basi
// dati sono state ripristinate dalle copie", with the copies and what to do
// next); the record then goes.
//
// The record is outside input: it is read strictly and acted on only when
// it names the program's KL5500.mdb, the receipts database set in
// KL5500.ini ("DATABASE ESTERNI", "MDB_VX7310") and copies named and placed
// as that run makes them. Otherwise the user is told why it was not used,
// nothing is changed and the start goes on; the record stays where it is.
//
// Both copies are checked whole and of their kind (the receipts database's
// password and tables, the local one's) before either file is replaced.
// Then the receipts database's state against the record chooses, from one
// table (UnfinishedRunChoice.h): both copies are put back when the file is
// as the run left it (its recorded counter, or one commit past it that
// carries the run's mark: the run's own commit, made before the record
// could follow it), when it is equal to its copy (a restore already begun,
// carried on) or gone; a file SQLite cannot read is kept in BAD first and
// named in the box. Any other change is somebody else's, after the crash:
// both files are left as they are, the user is told why, where the record
// and the copies are and what to do (never a repeat of the download, which
// would store the interrupted run's receipts twice), the record stays and
// the start goes on. So is a record of the previous version, which holds no
// counter, unless the file is its copy, unreadable or gone. The box of a
// restore is shown before the record goes, so that a crash meanwhile tells
// it again; the record follows the receipts database's counter once it is
// back, so that others' commits after a crash from there on are never put
// back over.
//
// When a copy cannot be put back (another workstation holds the receipts
// database, a full disk) the user is told with the copies' names and the
// program ends, the record kept, so that the next start tries again before
// the two files are used half loaded; a full disk is told as such, with
// space to free. The check folders of a start killed while checking are
// removed, and so are the half-made copies and temporary records of killed
// writes.
//
// A record that says the receipts database is back already has only the
// local copy still to go: it goes back even when others have committed to the
// receipts database since (their work is kept, and told). A record that says
// the run had ended is told (a crash came before the run's last box) and
// removed, nothing replaced. A record of the realignment names no local copy:
// its receipts copy alone goes back.
void RipristinaCorsaNonTerminata();
