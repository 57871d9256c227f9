#pragma once

#include <QString>

// The start-up pass of the parameter reduction "5.8.5.". Every course not
// yet examined (DecurtazioneParametro empty or Null) whose final report is
// not transmitted is taken in the order CodDiret, AnnGest, NumPratica,
// IdAttivita:
//  - eligible (DecurtazioneApplicabile): DecurtaParametriCorso and, in the
//    same transaction, the marks "S" and "5.8.5.". A reduction that fails is
//    undone with its marks: the course stays unmarked and is examined again
//    at the next start;
//  - not eligible: marked "N".
// When some dossier was reduced: the report file
// ElencoPraticheAggiornate<major><minor><revision>.txt is written in the
// program folder (Windows-1252, CR LF; an earlier one becomes the "Old.txt"
// copy, replacing the one before), the message "IN OTTEMPERANZA ..."
// (information, "Adeguamento Parametri di Spesa") lists the dossiers, the
// file is shown in the program's text viewer until the user closes it, and
// the rounding pass TotaleSpeseApprovate runs. Errors other than the
// reduction's own reach the caller (a course row without DataDetermina
// under directive 5-2004, a non-numeric AnnGest, file errors).
void AdeguaParametriSpesa();

// The report file's full path for the running program's version.
QString fileElencoPraticheAggiornate();
