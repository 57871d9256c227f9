#pragma once

#include "checklists/CheckListWindow.h"

#include <QtGlobal>

// The batches that the check-list window runs before the auditor works, so
// that every operation of the dossier has its identifier, number, data and
// items; each handles one operation at a time and keeps what earlier
// operations got when a later one fails.

// The operation's data, then its check-list number (the data's outcome does
// not count). An error of its own is shown by its description (with the
// command line "DEBUG" the step runs again) and gives False. A field either
// service's reader refuses raises its ErroreCampoDiRisposta, with no box
// and no retry here: the caller tells it.
bool ScaricaOperazioneENumeroCheckList(FinestraCheckList& finestra, qint32 idOperazione);

// Data and number of every operation of the dossier's activities of the
// reported types (not apprenticeship modules, not suppressed) that has no
// number of period "R", operation 0 included, in ascending order; it stops
// at the first that fails. True when all got their number (also when none
// lacked it). A field refused raises its ErroreCampoDiRisposta.
bool ScaricaNumeriCheckListOperazioni(FinestraCheckList& finestra);

// Refreshes the data of every OperazioneNumCheckList row of the dossier's
// operations that still has the placeholder name "vuoto", one call per row,
// whatever each call gives; then g_IdAttivita and the window's number are 0.
// An error of its own (with the command line "DEBUG" "Resume" runs the step
// again) shows "Anomalia nello scarico delle Check List" and gives False:
// the window closes. A call whose reply has a field refused (its box shown)
// stops the batch: its kl::ToldError reaches the caller, with no other box.
bool CompletaOperazioniVuote(FinestraCheckList& finestra);

// The implementation period of every operation of the dossier's activities
// not suppressed: the earliest start and the latest end of the operation's
// activities not suppressed, of any dossier, as "dd/mm/yyyy", into every row
// of the operation (any period); a bound the activities do not give stays.
// One transaction: an error (with the command line "DEBUG" "RESUME" runs it
// again) leaves every row as it was, without a message.
void AggiornaPeriodoAttuazione();

// Over the whole database, in one transaction: the rows of
// OperazioneNumCheckList of operations whose activities are all suppressed,
// then the items of operations left without any such row. Database errors
// reach the caller with nothing deleted.
void EliminaOperazioniSoppresse();

// The items of every operation of the dossier's reported activities that has
// none of period "R", in ascending order, each as the current operation.
// True when all came (the current operation and the window's number are
// then 0); at the first failure (an error of its own: with the command line
// "DEBUG" its description and the step again) it shows "Anomalia nello
// scarico delle Check List" and gives False, the items of the earlier
// operations kept: the window closes.
bool ScaricaVociCheckListOperazioni(FinestraCheckList& finestra);

// While the final report is not transmitted: when some operation of the
// dossier has check-list number 0 for period "R", asks and, on Yes, deletes
// those numbers and the items left without a number of period "R", in one
// transaction, and says so. Database errors reach the caller.
void CorreggiNumeriCheckListAZero();

// The box that ends the window after a failed batch of items or data;
// `causa`, when given, is a line of its own after the first (a field a
// reader refused).
void MostraAnomaliaScaricoCheckList(const QString& causa = QString());
