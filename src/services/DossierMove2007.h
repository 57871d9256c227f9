#pragma once

#include <QString>

// The move of a directive-13 dossier to management year 2007.

// The declared values of items 57.1 and 58.1 of every activity of the
// dossier become 57.2 and 58.2 rows (Val_Att = Val_Att x Ore, Ore 0), and the
// approved and declared 57.1 and 58.1 rows of its directive-13 courses of
// management year 2007 are deleted. All or nothing: on an error the box
// "number - description" (OK, the program's title) is shown, and the tables
// are as they were. In the "DEBUG" run mode the box offers "RESUME"
// (bounded) and the whole move runs again. Raises nothing.
void RibaltaSpese57_58(const QString& numPratica);

// AnnGest 2007 on the dossier's rows of Rendiconti, Trasmessi, Stampati,
// Impostazioni, Verbali and Caratteristiche. All or nothing: on an error the
// same box is shown and no table is changed; no retry. Raises nothing.
void SpostaPraticaAnnGest2007(const QString& numPratica);
