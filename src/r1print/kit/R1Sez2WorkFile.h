#pragma once

#include <QString>
#include <QStringList>

// The section-2 work file of every R/1 form: temptxtSez2.txt in the program
// folder (g_PathApp) holds the final-report text cut into printed lines
// (ProssimaRigaSez2), each without its leading and trailing blanks and
// followed by CR LF, the last one too; an empty line stands for an empty
// printed line. It is written in UTF-8, so that any character of the report
// survives, through a temporary name renamed into place, and stays in the
// folder after the print.

inline constexpr int kRighePaginaSez2 = 55;

// The file's name in the program folder.
QString PercorsoFileTestoSez2();

// Replaces the file with the lines of `testo` (an empty text gives an empty
// file) and returns how many it wrote. AppErrors of the file reach the
// caller (76 path not found, 70 permission denied).
int ScriviFileTestoSez2(const QString& testo);

// Reads the file back in pages of at most 55 lines: a page text is each line
// preceded by CR LF, so it begins with a line break and does not end with
// one. No page for an empty file. AppErrors of the file (53 not found...)
// reach the caller.
QStringList LeggiPagineTestoSez2();

// How many lines the text block of a section-2 page prints for a page text:
// the empty first line, then each line as the line-splitting rule cuts the
// page text again, which adds an empty line after a 98-character line that
// is not the last one. So a page of n file lines may print more than n + 1
// lines.
int RigheStampateSez2(const QString& testoPagina);
