#pragma once

#include <QString>

namespace kl {
class Database;
}

// Copying one table or one stored query from an open source database into an
// open destination database. Both databases are the caller's; neither is
// opened nor closed here. Names are compared exactly, letter case included.
//
// The source file is reached by SQL ("[;database=<path>].<table>"): the
// destination attaches it before its transaction begins, and it stays
// attached until the destination is closed or reopened. Call these outside
// any transaction of the destination, or with the source already attached.
//
// Every import is one transaction of the destination: the object with its
// rows (or none), properties and indexes is all there or not at all. Any
// failure is told in a box with the error icon and an empty title, after
// which the program ends (EndProgram). A failure of the initial checks (an
// error raised while looking at the two catalogues) returns silently with
// nothing done.

// Attaches the source's file to the destination, outside any transaction,
// so that the imports that follow can run in transactions of their own. A
// source without tables has nothing to attach. Errors are the layer's.
void attachSourceDatabase(kl::Database& dbOrigine, kl::Database& dbDestinazione);

// Copies the table: its fields, its rows when `copiaRecord` is true, the
// table's, fields' (except "Value") and indexes' properties, and its
// indexes (name, fields, Unique, Primary). Relations are not copied.
// Messages: "Nome tabella da importare non valido.", "La tabella da importare
// non esiste nel db di origine.", "La tabella da importare esiste già nel db
// di destinazione.", "Errore di creazione tabella <t> nel database di
// destinazione." (the copy itself, rows included, failed), "Errore durante
// l'importazione della tabella <t>" (properties or indexes failed).
void ImportaTabella(kl::Database& dbOrigine, kl::Database& dbDestinazione, const QString& nomeTabella,
                    bool copiaRecord);

// Copies the stored query: its name, its SQL text and its properties.
// Messages: "Nome query da importare non valido.", "La query da importare non
// esiste nel db di origine.", "La query da importare esiste già nel db di
// destinazione.", "Errore durante la creazione della query <q> nel database
// di destinazione.", "Errore durante l'importazione della query <q>".
void ImportaQuery(kl::Database& dbOrigine, kl::Database& dbDestinazione, const QString& nomeQuery);
