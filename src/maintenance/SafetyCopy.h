#pragma once

#include <QString>

// A whole copy of the open database g_dbKL5500, taken beside its file before
// an operation that changes many tables without a transaction of its own,
// and put back on request. Each operation names its copy by a suffix of the
// database path and its messages by its own titles.
struct CopiaDiSicurezza {
    QString suffisso;          // appended to the database path: the copy's name
    QString titoloCopia;       // title of the failed copy's message
    QString nomeRipristino;    // how the failed restore's message names it
    QString titoloRipristino;  // title of the failed restore's message
};

// The copy file of the database at `percorso`.
QString FileCopiaDiSicurezza(const QString& percorso, const CopiaDiSicurezza& copia);

// Closes g_dbKL5500, copies the file at `percorso` to its copy (through a
// temporary name, replacing an earlier copy) and reopens the handle. A
// failure shows "Crea_DB_Backup - number - description" (critical, title
// copia.titoloCopia), leaves the database file as it was, reopens it and
// gives False.
bool Crea_DB_Backup(const QString& percorso, const CopiaDiSicurezza& copia);

// Closes g_dbKL5500, puts the copy in place of the file at `percorso`
// (through a temporary name, so the database is never missing), deletes the
// copy and reopens the handle. A missing copy (53) or a failed step shows
// "<copia.nomeRipristino> - number - description" (critical, title
// copia.titoloRipristino), leaves the database file as it was, reopens it
// and gives False.
bool Ripristina_DB_Backup(const QString& percorso, const CopiaDiSicurezza& copia);

// Both procedures: when the handle cannot be opened again after a failure,
// the reopening's error is shown with "Impossibile riaprire la base dati: il
// programma verrà chiuso." and the program ends (kl::EndProgram), since
// nothing can go on without the database.
