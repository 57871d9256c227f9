#pragma once

#include "rendiconto/DossierActivities.h"

#include <QString>

class ContestoCaricamentoRend;

// The enrolments' client companies of the final-report load: RenIscriAZ.tx1
// (field 1 IdAttivita, field 2 the tax code, fields 3 to 5 the company's
// AzIpAddress, AzCodice, AzCompSubCodice) into the enrolment's company
// columns. A company is known when AziendeCorsi lists its code for any
// activity at any stage (not only the enrolment's own): an unknown one, an
// empty field 3 or a missing enrolment leaves the enrolment as it was.
// True when the whole file was gone through; on false nothing changed and
// ErroreCaricamento is "CaricaIscriAZ - " + number + " - " + description
// (field 1, 4 or 5 not a number). In the "DEBUG" run mode a failure shows
// that text and runs the load again (bounded).
bool CaricaIscriAzi(ContestoCaricamentoRend& contesto);

// The same load of the file `nomeFile` (a name of the program folder) into
// `tabella`, failing as `nome` + " - ...": the transmitted consuntivo's
// R140_FREQ_AZI.txt has the same layout. `attivita`: the activities whose
// lines are written (RegolaAttivitaRicarica).
bool CaricaAziendeIscrizioni(ContestoCaricamentoRend& contesto, const QString& nome, const QString& nomeFile,
                             const QString& tabella, AttivitaRicaricate attivita = AttivitaRicaricate::Tutte);
