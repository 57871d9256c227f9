#pragma once

#include "rendiconto/DossierActivities.h"
#include "rendiconto/RendLoaderShape.h"

#include <QString>

class ContestoCaricamentoRend;

// The enrolments of the final-report load, from RenIscri.tx1 (one enrolment
// a line: field 1 IdAttivita, field 2 the tax code, fields 3 to 12 its final
// data). A deletion pass runs first, then the load pass. Each pass: true
// when the whole file was gone through; on false the pass changed nothing
// and ErroreCaricamento is its name + " - " + number + " - " + description
// (a missing file 53, a field 1 that is not a 32-bit number 13 or 6).

// Deletes the enrolments of each listed activity that exists locally and is
// not marked as ended (Corsi.FineCorso false, as the course reload wrote
// it): the enrolments of ended courses are kept and merged by CaricaIscri.
bool CancellaIscri(ContestoCaricamentoRend& contesto);

// Deletes the enrolments of every listed activity, ended or not.
bool CancellaIscriAllievi(ContestoCaricamentoRend& contesto);

// The load pass. For each record: the activity (field 1) and its handicap
// interventions get FineCorso true; the enrolment (field 1, field 2 without
// blanks around it) is edited, or added when the activity exists locally
// (else the record is skipped). Written: Ritirato (field 3 "S", or a
// withdrawal mark in field 12), Ammesso ("S" for field 4 "S"; else "" when
// withdrawn, "S" when field 5 is not empty, else "N"), EsitoFinale ("" when
// withdrawn, else by field 5: I IDONEO, N NON IDONEO, A ASSENTE, H
// ATTESTATO DI FREQUENZA, empty ""; another code leaves it), Uditore (field
// 6 "S"), OreAssenzaAnnue, OreCredForm, OreRiduzione (fields 7 to 9,
// 16-bit: empty or not a number fails), DescArticolo (field 11 when field 10
// is "17" to "20", else ""); a Null CostoOrario or CostoOrarioEuro becomes 0,
// a Null PhaisingOut "". Fields 3 to 6 are compared without blanks around
// them, fields 5 (for Ammesso), 10 and 12 as read. In the "DEBUG" run mode a
// failure runs the pass again without a message (bounded).
bool CaricaIscri(ContestoCaricamentoRend& contesto);

// CaricaIscri without the withdrawal mark of field 12: Ritirato is field 3
// "S", Ammesso "S" for field 4 "S" else "N", EsitoFinale by field 5 alone.
// Its failure text begins "CaricaIscri - " too.
bool CaricaIscri607(ContestoCaricamentoRend& contesto);

// What tells the enrolment loads apart: the final report's (CaricaIscri)
// and the transmitted consuntivo's (CaricaFrequenzeR140) read the same
// record layout under the same caption and failure label.
struct OpzioniIscrizioni {
    // A name of the program folder, and the table written.
    QString nomeFile = QStringLiteral("RenIscri.tx1");
    QString tabella = QStringLiteral("AllieviIscrizioni");
    // The withdrawal mark of field 12 is read.
    bool conRitiro = true;
    // The activities whose lines are written (RegolaAttivitaRicarica); the
    // end of a course is marked only on the rows they allow.
    AttivitaRicaricate attivita = AttivitaRicaricate::Tutte;
    rendiconto::RitentaInDebug ritenta{rendiconto::RitentaInDebug::Prova::ModoEsecuzione,
                                       rendiconto::RitentaInDebug::Messaggio::Nessuno};
};

// The load pass the options describe (see CaricaIscri).
bool CaricaIscrizioni(ContestoCaricamentoRend& contesto, const OpzioniIscrizioni& opzioni);
