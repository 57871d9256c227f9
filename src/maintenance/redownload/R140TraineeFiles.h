#pragma once

#include <QString>

class ContestoCaricamentoRend;

// The trainees of a transmitted consuntivo: the final report's own loaders
// of the same layouts (rendiconto/TraineeReload.h, EnrolmentReload.h,
// EnrolmentCompanies.h) with the transmitted files' differences. Each is
// one transaction: on false nothing was written and ErroreCaricamento
// holds the failure. The enrolment loaders write only the working
// dossier's rows: a line of another dossier's activity refuses the file
// (RegolaAttivitaRicarica, AttivitaRicaricate::DellaPratica).

// R140_ALLIEVI.txt into `tabella` (AllieviAnagrafica), as CaricaAnag: the
// first name whole, the bar left as the step before set it, the caption
// "Caricamento R140_ALLIEVI.txt  -  Caricamento Allievi", each field by
// its reader (a first name longer than its column is refused, not cut).
// Failures "CaricaAllieviR140 - ..."; "resume" is offered when the command
// line is exactly "DEBUG".
bool CaricaAllieviR140(ContestoCaricamentoRend& contesto, const QString& nomeFile, const QString& tabella);

// R140_FREQUENZE.txt into `tabella` (AllieviIscrizioni), as CaricaIscri
// (the withdrawal mark of field 12 included, FineCorso marked for every
// line's activity and its handicap interventions, also a line then
// skipped). Failures "CaricaIscri - ..."; in the "DEBUG" run mode the
// failure text is shown and the load runs again.
bool CaricaFrequenzeR140(ContestoCaricamentoRend& contesto, const QString& nomeFile, const QString& tabella);

// R140_FREQ_AZI.txt into `tabella` (AllieviIscrizioni), as CaricaIscriAzi:
// the client company of each enrolment that exists, when AziendeCorsi
// knows the company. Failures "CaricaFreqAziR140 - ...".
bool CaricaFreqAziR140(ContestoCaricamentoRend& contesto, const QString& nomeFile, const QString& tabella);
