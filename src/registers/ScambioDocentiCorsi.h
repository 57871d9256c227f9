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

// Checks one assignment record, leaving its fields in the slots; false
// with the reason set when it is refused (and the stop requested for a
// number out of range).
bool VerificaRecordDocCorsi(StatoScambio& stato, const QString& riga);

// Writes the assignment whose fields are in the slots: the existing one of
// the teacher on the course updated, or a new one; the lire cost is the
// euro cost times 1936.27 to the whole lira, half to even.
void ScriviDocCorsi(StatoScambio& stato);

void ElaboraRigaDocCorsi(StatoScambio& stato, const QString& riga);

// The import of DocCorsiExt.txt of the program folder, which the caller
// has found there.
EsitoImportazione CaricaDocCorsiTxt();
