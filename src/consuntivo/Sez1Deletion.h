#pragma once

#include <QtGlobal>

// The section-1 rows of an activity deleted so that it can be compiled
// again, in a fixed order, in one transaction (a savepoint inside the
// caller's). Database errors reach the caller, nothing deleted.

// The consuntivo and everything built on it: the statements, the maturato,
// the recognised rows, the client companies' split and trainees at stages
// 40 and 60, the rideterminato rows and Corsi.RideterPubbRicon.
// Without `conRideterminato` (a window without the rideterminato: the P
// layout) the rideterminato rows and RideterPubbRicon are left alone.
void CancellaRigheConsuntivo(qint32 IdAttivita, bool conRideterminato = true);
// What of the rideterminato goes with a riconosciuto: nothing (a window
// without the rideterminato: the P layout), its values and hours (period
// 60 of Val_Att_e_Ore and its work copy) with Corsi.RideterPubbRicon, or
// those and the companies' period-60 declarations and the period-60
// maturato grid (the M layout).
enum class RideterminatoCancellato { nessuno, valori, valoriEGriglie };
// The riconosciuto alone: the recognised rows and the maturato, then the
// rideterminato rows as asked.
void CancellaRigheRiconosciuto(qint32 IdAttivita,
                               RideterminatoCancellato rideterminato = RideterminatoCancellato::valoriEGriglie);
