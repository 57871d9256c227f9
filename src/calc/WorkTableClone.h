#pragma once

#include <QString>

namespace kl {
class Database;
}

namespace calc_work_tables {

// How an existing work table is recognised in the list of tables.
enum class NomeTabella {
    Esatto,           // the name compared letter case included
    IgnoraMaiuscole,  // letter case ignored
};

// Recreates the work table `nome` of `db` empty, with the columns of
// `modello` (their types and sizes, no key, no index): the list of tables is
// refreshed, a table found by that name is dropped, and the table is made by
// selecting into it every column of the model's rows whose IdAttivita is 0
// (no activity has that id). A table whose name differs only in letter case
// is not found under NomeTabella::Esatto, and the creation then fails (3010).
// Errors reach the caller; the caller's transaction, if any, holds the drop
// and the creation together.
void ricreaDaModello(kl::Database& db, const QString& nome, const QString& modello, NomeTabella confronto);

}  // namespace calc_work_tables
