#pragma once

#include "platform/base/AppError.h"

#include <QString>

#include <optional>

// The import log: a Windows-1252 text file beside the imported file, where
// every refused line, rejected row and failure of an import is appended, one
// entry at a time, so that the file on disk is whole after each entry.

// The log of the file at `percorsoFile`: its name cut at the first "." of the
// file's own name (never inside a folder's name), followed by
// "_ERRIMP.LOG", in the same folder; a name without "." keeps it whole.
// "/home/u/.local/dati/import.ds" gives "/home/u/.local/dati/import_ERRIMP.LOG".
QString FileLogImportazione(const QString& percorsoFile);

// Appends one entry to the log `fileLog`, followed by CR LF. A log that does
// not exist yet gets the header first: "ERRORI DI IMPORTAZIONE FILE: ", the
// imported file's path, ", ", today's date as dd/mm/yyyy, CR LF, CR LF. The
// bytes of the entry are kept as given (some entries end LF CR). Raises AppError 61 (a disk without room), 70 or 76
// when the log cannot take the entry; the entry is then taken back whole (a log it would have created is not left
// behind) and the failure is kept for ConcludiLogImportazione.
void ScriviNelLogImportazione(const QString& fileLog, const QString& percorsoFile, const QString& voce);

// Starts the log of an import: an earlier log of the same name is removed,
// and so are its kept failures.
void IniziaLogImportazione(const QString& fileLog);

// Before the log is offered for reading: its entries are put on the disk
// (synced). The first failure of the log since it was started, if any (an
// entry it could not take, or the sync): the log does not hold every error
// of the import.
std::optional<kl::AppError> ConcludiLogImportazione(const QString& fileLog);

// The entry of a step whose error stopped it: "<procedura> - number -
// description", CR LF, "Impossibile continuare l'operazione.".

// A value too long for its field (3163) told with where it stands, since the
// engine's description names neither the line nor the field: the same
// error, its description followed by " (" + `dove` + ")". Another error, or
// an empty `dove`, is given back as it is.
kl::AppError ErroreConPosizione(const kl::AppError& errore, const QString& dove);
QString VoceErroreImportazione(const QString& procedura, const kl::AppError& errore);

// The texts of the error codes of the staged rows: for expense rows (record
// type B) and activity-value rows (record type C); a code without a text of
// its own gives "ERRORE SCONOSCIUTO.".
QString TestoErroreRecordB(int codice);
QString TestoErroreRecordC(int codice);

// The entry of a rejected row: "RIGA: ", "#B#," (or "#C#,"), the row text,
// CR LF, "Err. ", the code in decimal, ": ", its text, LF CR CR LF.
QString ComponiErroreRecordB(const QString& riga, qint16 codice);
QString ComponiErroreRecordC(const QString& riga, qint16 codice);

// Shows the log in the program's text viewer and returns when the user
// closes it. When it cannot be shown it says so ("VisLog - number -
// description ... Impossibile visualizzare il file di log." naming the log,
// critical, title "DICHIARAZIONE DI SPESA") and returns normally.
void VisLog(const QString& fileLog);
