#pragma once

#include "checklists/CheckListWindow.h"

#include <QString>
#include <QtGlobal>

// The check-list number that SCARICO_NUM_CHECK_LIST answers for the working
// context's dossier (query gruppo, codice, anno, pratica): field 1 of one
// record line, a whole number from 0 to the Long range. `senzaACapo`
// removes the reply's CR LF pairs first. A malformed record raises its
// AppError; a field refused, ErroreCampoDiRisposta naming the service and
// the field.
qint32 LeggiNumeroCheckList(const QString& risposta, bool senzaACapo);

// Both requests set the window's number to 0, show the wait panel and
// disable the window's commands during the call, and leave the number
// received in the window's number (0 after any failure, also when the
// service answers 0, which writes nothing). A refused reply is reported by
// the protocol; a number refused by its reader raises its
// ErroreCampoDiRisposta once the retries are over (the window's number 0,
// nothing written), for the caller to tell it in its own box; any other
// failure is silent.

// The request of the current activity (g_IdAttivita), with the
// test-database choice in the "DEBUG" run mode; the reply is read as it
// came. The number is stored in CorsiNumCheckList under the activity and
// period "R": added, or replacing the number of the row already there.
void ScaricaNumCheckListCorso(FinestraCheckList& finestra);

// The request of one operation, always to the production service, its line
// breaks removed: the number goes into NumCheckList of the operation's rows
// of period "R" (none there: nothing changes). True when a number other
// than 0 came and the update was run, also when the update failed (the
// window's number is then 0).
bool ScaricaNumCheckListOperazione(FinestraCheckList& finestra, qint32 idOperazione);
