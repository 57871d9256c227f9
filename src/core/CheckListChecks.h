#pragma once

#include <QString>

// The check lists of the operations (Corsi.IdOperazione) of a dossier: the
// final report's sheets have the period "R". No message; errors reach the
// caller.

// Some reported activity (Rendicontato "S") of the dossier, of the reported
// types, has no operation yet (IdOperazione 0 or Null).
bool EsistonoCorsiSenzaIdOperazione(const QString& NumPratica);

// Some activity of the dossier of the reported types, not an apprenticeship
// module (ModuloApprendistato "N") nor suppressed, belongs to an operation
// (IdOperazione not 0) that has no check-list number for the period "R".
bool EsistonoAttivitaSenzaCheckList(const QString& NumPratica);

// Every operation of the working-context dossier's reported activities of
// the reported types (apprenticeship modules left out) has sheets of the
// period, and none of their items is left incomplete (VoceCompleta other
// than "S"; apprenticeship modules included). The first argument is not
// used.
bool VerificaCheckListCompilate(const QString& nonUsato, const QString& Periodo);

// Some sheet of the period belongs to the operation of an activity of the
// working-context dossier.
bool EsistonoSchedeCheckList(const QString& Periodo);

// Deletes the final-report check-list rows (CorsiCheckList, period "R") of
// the dossier's activities excluded from the final report (Rendicontato
// "N").
void EliminaCheckListRendiconto(const QString& NumPratica);

// Called when the check-list window closes: the rows are kept for its next
// opening, so nothing is deleted.
void CancellaCheckList();
