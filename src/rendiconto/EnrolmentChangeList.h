#pragma once

#include <QString>

class ContestoCaricamentoRend;

// What the trainee and enrolment re-download of the auditor request lists
// as changed, and what it must not lose. An enrolment is identified by
// IdAttivita and CodFiscale, compared column by column; the dossier is the
// Corsi rows of g_NumPratica. List lines end with CR LF.

// Appends to g_ElencoIscrizioniVariate "nuova iscrizione:  " + field 1 +
// " - " + field 2 (both as read) for every line of RenIscri.tx1 whose
// enrolment (field 1, field 2 without blanks around it) is not in
// AllieviIscrizioni. Field 1 is a whole number of the Long range, field 2 a
// text without NUL or line breaks, each read by its reader on every line.
// On false ErroreCaricamento is "CaricaStringaIscriPiu - " + number + " - "
// + description (a refused field named with its file and the service
// RENDICONTO) and the list is as it was; in the "DEBUG" run mode a failure
// offers "Resume" (bounded).
bool CaricaStringaIscriPiu(ContestoCaricamentoRend& contesto);

// Appends "iscrizione non piu' presente: " + IdAttivita + " - " + CodFiscale
// for every row of TempIscriPratica no longer in AllieviIscrizioni. Failure
// as above with "CaricaStringaIscriMeno - " (a missing TempIscriPratica
// included).
bool CaricaStringaIscriMeno(ContestoCaricamentoRend& contesto);

// Appends to ElencoOrePresenzaVariate "ore presenza variate: " + IdAttivita
// + " - " + CodFiscale + " variazione ore presenza " + the present
// OrePresenza + " / " + the one of TempIscriPraticaOre, for each enrolment
// whose hours changed (a Null on either side is no change). Failure as above
// with "CaricaStringaIscriOre - " (a missing TempIscriPraticaOre included).
bool CaricaStringaIscriOre(ContestoCaricamentoRend& contesto);

// The dossier's enrolments before the reload: TempIscriPratica (NumPratica,
// IdAttivita, CodFiscale, CostoOrario, CostoOrarioEuro) lives within one
// load; TempIscriPraticaOre (NumPratica, IdAttivita, CodFiscale,
// OrePresenza, RendOre; the courses with RendOre only) outlives the load on
// purpose, for the hours compared after it. Each is dropped first when
// present. An error is swallowed (in the "DEBUG" run mode after the message
// "debug"): the table may then be missing, and the step that reads it fails.
void CreaTempIscriPratica();
void CreaTempIscriPraticaOre();
// Drop the table when present (its name compared ignoring case). Errors
// reach the caller.
void EliminaTempIscriPratica();
void EliminaTempIscriPraticaOre();

// Gives every enrolment of TempIscriPratica with CostoOrarioEuro above 0
// its CostoOrarioEuro and CostoOrario back; an enrolment the reload did not
// bring back is not recreated. An error shows number + "-" + description and
// ends the step (the rows handled before keep their restored costs).
void RipristinaCostoOrario();

// True when every enrolment of the dossier that names a client company
// (AzIpAddress neither Null nor empty) finds it among the client companies
// of its own activity (AziendeCorsi, any stage). Errors reach the caller.
bool VerificaAziendeAllievi(const QString& numPratica);
