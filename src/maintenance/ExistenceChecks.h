#pragma once

#include <QString>

// Small yes/no checks of the shared procedures. None shows a message; the
// callers word their own.

// True when the name holds none of \ / : * ? " < > | and ends with the
// extension (given with its point, ".doc"), letter case ignored. An empty
// extension accepts any name free of those characters.
bool VerificaNomeFile(const QString& nomeFile, const QString& estensione);

// True when the file does not exist or holds no line at all (zero length);
// a file holding only a line break has one line. Only the first line is
// looked for, so a file of any length is answered (no line counter to
// overflow). A file that cannot be read raises 70 to the caller.
bool FileVuoto(const QString& percorso);

// True when "Select <campo> from <tabella>" opens as a snapshot on
// g_dbKL5500; any error (missing table or column, database not open) gives
// False. The names go into the selection as they are.
bool EsisteCampoTabella(const QString& campo, const QString& tabella);

// True when "Select * FROM <name>" (the name as given, no brackets) opens as
// a snapshot on g_dbKL5500: a stored query counts as a table, a name with a
// blank never does. Every error reads as False; no message.
bool EsisteTabella(const QString& nomeTabella);

// True when a selection of every column of the table opens on the sibling's
// connection g_cnVX7310, which the caller has opened; any error, a
// connection not open included, gives False.
bool EsisteTabellaADO(const QString& tabella);

// True when some course of the local database, of any dossier, is under a
// directive whose FlagForfaitCIF is "S". Errors reach the caller.
bool EsisteDirettivaForfaitCIF();
