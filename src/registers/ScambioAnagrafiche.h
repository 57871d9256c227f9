#pragma once

#include "registers/ScambioDocenti.h"

#include <QString>

// The teacher register's exchange file AnagDocExt.txt: a header "Z" naming
// the operator, then one record "A" of 21 fields per teacher.

// The file's lines for the whole register: the header with g_GrupOpe and
// g_Operatore, then every teacher's stored values as they are.
QStringList RigheAnagDocExt();

// Writes RigheAnagDocExt to AnagDocExt.txt of the program folder
// (Windows-1252, CR LF, through a temporary file).
void EsportaAnagraficheDocenti();

// The import of AnagDocExt.txt of the program folder, which the caller has
// found there: each teacher record checked and, when it passes, added with
// its computed tax code and the mismatch flags.
EsitoImportazione CaricaAnagDocTxt();
