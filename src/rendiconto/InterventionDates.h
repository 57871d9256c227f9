#pragma once

class ContestoCaricamentoRend;

// The handicap-intervention dates of the final-report load: for every
// intervention of RenCorsi.tx1 (field 2, without blanks around it, "I") the
// local row takes DataInizio, DataFine (Null included) and FineCorso of its
// parent course (IdCorsoPadre) as the course reload left them. An
// intervention or parent missing locally is told ("Aggiorna Interventi",
// unless field 4, the suppression cause, is filled) and skipped.
// True when the whole file was gone through; on false nothing changed and
// ErroreCaricamento is "AggiornaDateInt - Non è presente il campo
// 'IdCorsoPadre' sul'intervento handicap '" + field 1 + "'" for a field 1
// that is not a number, else "AggiornaDateInt - " + number + " - " +
// description (a parent with no start date or no end-of-course flag: 94).
bool AggiornaDateInt(ContestoCaricamentoRend& contesto);
