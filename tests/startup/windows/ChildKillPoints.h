#pragma once

#include <QString>

#include <ostream>

// The durable steps at which a child process of the kill tests dies
// (SIGKILL), counted in the child from its start: the n-th commit of a
// database file (just before it, through SQLite's commit hook, or just after
// it, when SQLite's unix VFS removes the file's rollback journal, the step
// that makes the commit durable), or the n-th rename into the program
// folder (just before or just after it: every copy, restore and record the
// program writes ends with one), or the removal of the run's record.
namespace kill_points {

enum class Passo { PrimaDelCommit, DopoIlCommit, PrimaDellaRinomina, DopoLaRinomina, DopoLaRimozioneDelRegistro };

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
// database files `kl5500` and `vx7310`, the folder `cartella` and the
// record `registro`. Nothing for an empty text.
void armaNelFiglio(const QString& testo, const QString& kl5500, const QString& vx7310, const QString& cartella,
                   const QString& registro);

}  // namespace kill_points
