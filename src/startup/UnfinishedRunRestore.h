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
// password and tables, the local one's) before either file is replaced, and
// the receipts database must still be as the run left it (its change
// counter as recorded after the run's last commit): other workstations may
// have committed to it since the crash. Otherwise both files are left as
// they are, the user is told why, where the record and the copies are and
// what to do, the record stays and the start goes on. The box of a restore
// is shown before the record goes, so that a crash meanwhile tells it again.
//
// When a copy cannot be put back (another workstation holds the receipts
// database, a full disk) the user is told with the copies' names and the
// program ends, the record kept, so that the next start tries again before
// the two files are used half loaded.
void RipristinaCorsaNonTerminata();
