#pragma once

#include <QString>

// The private contribution of the expense declarations of directive 58-2012
// (Spese_Sostenute.ContribPrivatoEuro of the activities with CodDiret 58 and
// AnnGest "2012") must be empty.

// No such declaration holds a contribution. Errors reach the caller.
bool CorrezioneV649Eseguita();

// The distinct dossiers of the declarations to correct, each preceded by a
// line break; on an error, those gathered so far.
QString ElencoPraticheDaCorreggereV649();

// Writes the dossiers to correct, one per line, to
// "ElencoPraticheCorretteDaV649.txt" in the program folder, after moving an
// older list to "ElencoPraticheCorretteDaV649" + "hh-mm-ss" + ".TXT". False
// when anything fails (no message).
bool ScriviElencoPraticheCorretteDaV649();

// The start-up step: with declarations to correct, writes the list (a
// failure ends the program after its message), asks for the authorisation
// (No ends the program: the question comes back at the next start), empties
// the contributions with fail-on-error (an error reaches the caller, nothing
// emptied) and says where the list is.
void CorreggiContributoPrivato58_2012();
