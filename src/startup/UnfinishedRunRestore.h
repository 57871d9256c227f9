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
// KL5500.ini ("DATABASE ESTERNI", "MDB_VX7310"; the same file reached by a
// path written another way counts as it) and copies named and placed as
// that run makes them. Otherwise the user is told why it was not used,
// nothing is changed and the start goes on; the record stays where it is.
//
// A copy named and placed so that is not there (removed by hand, moved)
// cannot be put back: the user is told which, and chooses (Sì/No) between
// keeping the databases as they are, the record ending and the copies still
// there kept, and leaving everything to a later start, which asks again.
// The same choice follows a copy that is there but not whole or not of its
// kind: both copies are checked whole and of their kind (the receipts
// database's password and tables, the local one's) before either file is
// replaced.
//
// Then the receipts database's state against the record chooses, from one
// table (UnfinishedRunChoice.h): both copies are put back when the file is
// as the run left it (its recorded counter, or commits past it whose last
// carries the run's mark: the run's own, made before the record could
// follow them), when it is equal to its copy (a restore already begun,
// carried on) or gone; a file SQLite cannot read is kept in BAD first and
// named in the box. A file whose last commit mark is still its copy's holds
// nothing of the run (every commit of the run is marked; others' commits
// leave the mark as it was): its changes are others', kept, and the local
// copy alone goes back, as for a record that says the receipts database is
// back already. Where others committed after the run's own commits, or the
// record is of the previous version (no counter), the files cannot tell
// which pair to keep: the user is told what each answer keeps and loses and
// chooses once (Sì/No/Annulla): keep both databases as they are (the record
// ends, the copies stay), put both copies back (the receipts database as it
// is now kept in BAD and named: its changes since are lost from the
// database, not from the disk), or nothing until the next start, which asks
// again. The file stays held while the question is up. The box of a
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
// A record that says the run had ended is told (a crash came before the
// run's last box) and removed, nothing replaced; so is a record of a run
// whose last commit is in its file (its last mark: in the receipts database,
// or in the local one after the run's commits to the receipts database),
// others' commits to the receipts database after it kept, unless the record
// says the run was putting its copies back. A record of the
// realignment names no local copy: its receipts copy alone goes back.
void RipristinaCorsaNonTerminata();
