#pragma once

// Loads the training body from the first row of table Operatore (table-type
// order) into g_GrupOpe, g_Operatore and g_DenominazioneOperatore, in this
// order, and sets g_Componente to -1. A Null in one of the three raises 94 to
// the caller; the globals read before it keep their new values.
//
// An empty table cannot be used: the splash window is closed when shown,
// then "La Base Dati è vuota. ..." (information icon, title "Base Dati") and
// the program ends (EndProgram).
void CaricaOperatore();

// Deletes the directives whose code and management year, written one after
// the other, are not those of any course ("DELETE * From Direttiva  WHERE
// CodDiret & AnnGest not in (select CodDiret & AnnGest FROM Corsi)", failing on
// error). An empty Corsi empties Direttiva. Errors reach the caller.
void EliminaDirettiveInutilizzate();
