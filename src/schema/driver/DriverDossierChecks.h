#pragma once

// The dossier checks that the structure upgrade driver shows: each builds a
// list of dossier numbers and shows it only when the list is not empty.
// Errors of the list builders reach the caller.

namespace kl::upgrade::driver {

// Directive 3-2006 (run only while Rendiconti lacks ConsuntivoTrasmesso):
// the list, then the question; Yes clears the recognised data of the
// dossiers, No shows "L'esecuzione dell'applicativo verrà terminata." and
// ends the program.
void controlloDirettiva3_2006();
// Courses of directive 60 without CodiceAzione ("Controllo corsi IPS").
void controlloCorsiIPS();
// Activities with a wrong private-contribution counting code.
void controlloCodiceConteggioPrivato();
// Handicap interventions of directive 33-2009 lasting zero hours.
void controlloInterventiDurataZero();

}  // namespace kl::upgrade::driver
