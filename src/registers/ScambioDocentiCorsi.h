#pragma once

#include "registers/ScambioDocenti.h"

#include <QString>

// The exchange file of the teachers' assignments to courses,
// DocCorsiExt.txt: a header "Z" naming the operator, then one record "A"
// of 10 fields per assignment, the course named by its key (group,
// operator, activity progressive, start year, merge progressive,
// management year), numbers in the program's Italian form.

// The file's lines: the header, then every assignment of DocentiCorsi with
// its course's key, by that key and the tax code.
QStringList RigheDocCorsiExt();

// Writes RigheDocCorsiExt to DocCorsiExt.txt of the program folder.
void EsportaDocentiCorso();

// The import of DocCorsiExt.txt of the program folder, which the caller
// has found there: each assignment record checked and, when it passes,
// written: the existing assignment of the teacher to the course updated,
// or a new one; the lire cost is the euro cost times 1936.27 to the whole
// lira, half to even.
EsitoImportazione CaricaDocCorsiTxt();
