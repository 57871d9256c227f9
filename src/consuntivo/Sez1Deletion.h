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
// The riconosciuto alone: the recognised rows, the maturato, the
// rideterminato rows and Corsi.RideterPubbRicon, the companies' period-60
// declarations and the period-60 maturato grid; without `conRideterminato`
// only the recognised rows and the maturato.
void CancellaRigheRiconosciuto(qint32 IdAttivita, bool conRideterminato = true);
