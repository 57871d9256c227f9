#pragma once

class ContestoCaricamentoRend;

// The handicap-intervention dates of the final-report load: for every
// intervention of RenCorsi.tx1 (field 2, without blanks around it, "I") the
// local row takes DataInizio, DataFine (Null included) and FineCorso of its
// parent course (IdCorsoPadre) as the course reload left them. An
// intervention or parent missing locally is told ("Aggiorna Interventi",
// unless field 4, the suppression cause, is filled) and skipped.
// Field 1 (a whole number of the Long range) and field 2 (a text without
// NUL or line breaks) are read by their readers on every line.
// True when the whole file was gone through; on false nothing changed and
// ErroreCaricamento is "AggiornaDateInt - " + number + " - " + description
// (a field its reader refuses, named with its file and the service
// RENDICONTO; a parent with no start date or no end-of-course flag: 94), or
// "AggiornaDateInt - Non è presente il campo 'IdCorsoPadre' sul'intervento
// handicap '" + field 1 + "'" for any other type mismatch.
bool AggiornaDateInt(ContestoCaricamentoRend& contesto);
