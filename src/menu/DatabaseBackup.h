#pragma once

#include <QString>

// The user's zip backup of KL5500.mdb and its restore. Both work on the
// database file: the caller has closed every handle on it.

// The archive a backup file name gives: the same folder ("\" or "/" as
// separators) and base name (up to the name's last "."), with the extension
// ".zip"; a name without extension gets ".zip" appended.
QString ArchivioDiBackup(const QString& fileBackup);

// Writes the archive of `fileBackup` holding the database file `pathMdb`.
// The new archive is written under a temporary name and replaces an
// existing one only when complete: a failed backup leaves the previous
// archive as it was. The program's zip writes no list file beside its
// archives, so nothing else is deleted: a ".txt" of the archive's base name
// beside it is the user's own. False on failure, with the reason in
// `errore`.
bool EseguiBackup(const QString& fileBackup, const QString& pathMdb, QString* errore = nullptr);

// The folders of the program folder where backups that were killed kept
// their copy of the database: removed by the next start, before anything
// opens the databases.
void RimuoviSalvataggiInterrotti();

// Restores the database file `pathMdb` from the archive `fileZip`. The
// archive is extracted into the folder DBUnzip of the program folder (an
// entry whose name would leave it refuses the archive), and is accepted only
// when it holds a file named KL5500.mdb (letter case ignored) that opens with
// `password`. Then, when `conservaCopia`, the current database is copied into
// the folder BackupDB of the program folder (replacing an older copy); the
// extracted database replaces `pathMdb` by a rename, and DBUnzip is removed.
// Nothing else of the archive is taken, and the current folder is never
// changed. Returns false when the archive is refused, with the database
// untouched; a failing copy or rename raises AppError, with the database
// as it was.
bool EseguiRipristino(const QString& fileZip, const QString& pathMdb, const QString& password, bool conservaCopia,
                      QString* errore = nullptr);
