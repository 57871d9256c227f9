#pragma once

#include "rendiconto/DossierActivities.h"

#include <QString>

class ContestoCaricamentoRend;

// The teacher register of a downloaded teachers file (the final report's
// "RenDOCENTI.tx1", the transmitted consuntivo's "R140_DOCENTI.txt"; a name
// of the program folder) into `tabella` (DocentiAnagrafica), found by the
// tax code (field 1 without blanks around it): edited, or added with that
// code; nothing is deleted. Surname, first name, sex, municipality and
// foreign state of residence (fields 2, 3, 8, 9, 10) without blanks around
// them; the birth date "ddmmyyyy" (field 4) by position into DataNascGG,
// DataNascMM, DataNascAAAA; fields 5 to 7 and 11 to 16 through
// ConvertiValore "S" (empty gives Null). The professional experience (field
// 17, as read) only while EsperienzeProf1 is empty: characters 1 to 255 into
// EsperienzeProf1, 256 to 510 into EsperienzeProf2, the rest into
// EsperienzeProf3. The bar keeps what the step before left.
// Every field of a line is read by its reader (rendiconto/LineFields.h)
// before the row is written, as the trainee register's (TraineeReload.h):
// the texts fit their columns, the experience the three together; a field
// refused fails the load with error 13 naming the field, the file and the
// service.
// True when every line was loaded; on false nothing changed and
// ErroreCaricamento is "CaricaDocentiR140 - " + number + " - " +
// description. In the "DEBUG" command-line mode a failure offers "resume"
// (bounded).
bool CaricaDocentiR140(ContestoCaricamentoRend& contesto, const QString& nomeFile, const QString& tabella);

// The teachers of each activity of a downloaded teaching file
// ("RenDOCENZE.tx1", "R140_DOCENZE.txt") into `tabella` (DocentiCorsi):
// the row of field 1 (IdAttivita, 32 bits) and field 2 (the tax code
// without blanks around it) is edited, or added when the activity is in
// Corsi (else the line is skipped); OreDocenza takes field 4 (16 bits) only
// when field 4 is not empty and the row's hours are Null or 0. `attivita`:
// the activities whose lines are written (RegolaAttivitaRicarica).
// True when every line was loaded; on false nothing changed and
// ErroreCaricamento is "CaricaIscri - " + number + " - " + description. In
// the "DEBUG" run mode a failure offers "resume" (bounded).
bool CaricaDocenzeR140(ContestoCaricamentoRend& contesto, const QString& nomeFile, const QString& tabella,
                       AttivitaRicaricate attivita = AttivitaRicaricate::Tutte);
