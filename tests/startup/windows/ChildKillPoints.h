#pragma once

#include <QString>

#include <ostream>

// The durable steps at which a child process of the kill tests dies
// (SIGKILL), counted in the child from its start: the n-th commit of a
// database file (just before it, through SQLite's commit hook, or just after
// it, when SQLite's unix VFS removes the file's rollback journal, the step
// that makes the commit durable), or the n-th rename, new name (a hard link:
// a file set aside under a second name) or removal of a file in the places
// of the run's files (just before or just after it). Those places are the
// program folder and the receipts database's folder, each with every
// folder under it: the copies, the restores, every write of the run's
// record, the files filed into CAR, BAD and the downloads' folders all end
// with one such step.
namespace kill_points {

enum class Passo {
    PrimaDelCommit,
    DopoIlCommit,
    PrimaDellaRinomina,
    DopoLaRinomina,
    PrimaDelCollegamento,
    DopoIlCollegamento,
    PrimaDellaRimozione,
    DopoLaRimozione
};

struct Punto {
    Passo passo = Passo::PrimaDelCommit;
    const char* base = "";  // "KL5500" or "VX7310" for a commit
    int numero = 0;         // the n-th such step, from 1
};

std::ostream& operator<<(std::ostream& os, const Punto& punto);
void PrintTo(const Punto& punto, std::ostream* os);

// The point as the child reads it from its environment ("KL_FIGLIO_UCCIDI").
QString testo(const Punto& punto);

// In the child: arms the point `testo` (as `testo()` writes it) over the
// database files `kl5500` and `vx7310` and the places of the run's files:
// the folder `cartella` and the receipts database's folder, with the
// folders under them. Nothing for an empty text. With `ferma` the child
// stops there (SIGSTOP) instead of dying, its files and locks held, for the
// test to act while it stands still.
void armaNelFiglio(const QString& testo, const QString& kl5500, const QString& vx7310, const QString& cartella,
                   bool ferma = false);

}  // namespace kill_points
