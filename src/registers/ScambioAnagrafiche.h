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

// Checks one teacher record, leaving its fields in the slots: false with
// the reason set when it is refused (and the stop requested for a number
// out of range). The year of birth runs from 1901 to the current year.
bool VerificaRecordAnagDoc(StatoScambio& stato, const QString& riga);

// Adds the teacher whose fields are in the slots, with its computed tax
// code and the mismatch flags; one row, in one transaction.
void InserisciAnagDoc(StatoScambio& stato);

// One line of the file by its record type.
void ElaboraRigaAnagDoc(StatoScambio& stato, const QString& riga);

// The import of AnagDocExt.txt of the program folder, which the caller has
// found there.
EsitoImportazione CaricaAnagDocTxt();
