#pragma once

#include <QtGlobal>

// Questions on the operations (Corsi.IdOperazione) of the current dossier,
// asked by the auditor-phase windows. Main database only; errors reach the
// caller.

// No course of the operation is reported (Rendicontato "S"), not a voucher
// (CodPercorso other than 3) and with CommittentiGestiti other than "S".
// SQL comparisons: a Null CommittentiGestiti or CodPercorso is not counted.
bool TuttiCommittentiGestiti(qint32 IdOperazione);

// No check-list heading (OperazioneNumCheckList) of an operation of the
// dossier g_NumPratica is still named "vuoto".
bool NessunaCheckListVuota();
