#pragma once

#include "rendiconto/RendLoaderShape.h"

#include <QString>

class ContestoCaricamentoRend;

// The trainee register of the final-report load: RenAnag.tx1 (one trainee a
// line, 18 fields) into AllieviAnagrafica, found by the tax code (field 1
// without blanks around it): an existing trainee is overwritten, a new one
// added (with that code); nothing is deleted. Fields 2, 3 (its first 25
// characters), 8, 11, 12 go in without blanks around them; field 4, the
// birth date "ddmmyyyy" without blanks, into DataNascGG (characters 1-2),
// DataNascMM (3-4) and DataNascAAAA (the last four); fields 5, 6, 7, 9,
// 10, 13 to 17 through ConvertiValore "S" (empty gives Null; field 17 of
// ten zeros is taken as eight); ConsensoInternet true when field 18,
// without blanks, is "S". CodFiscaleCalc, CodFiscaleErr and CodFiscaleForz
// are never written.
// Every field of a line is read by its reader (rendiconto/LineFields.h)
// before the row is written: the tax code and each text must fit its
// column (the first name read whole before its cut), without NUL, CR, LF
// or another line break; the tax code not empty; the birth date empty or
// eight digits of a real date of the years 100-9999; the sex empty, "M" or
// "F"; field 18 one character at most. A field refused fails the load with
// error 13, whose description names the field, the file and the service.
// True when every line was loaded; on false nothing changed and
// ErroreCaricamento is "CaricaAnag - " + number + " - " + description. In
// the "DEBUG" command-line mode a failure shows the error's description and
// runs the load again (bounded).
bool CaricaAnag(ContestoCaricamentoRend& contesto);

// CaricaAnag that appends to g_ElencoAllieviNuovi, for each trainee it adds,
// "viduv allievo:  " + surname + " - " + first name (whole) + " - " + tax
// code (each without blanks around it) + CR LF. No retry in any mode; its
// failure text begins "CaricaAnagAllievi - ". Lines appended before a
// failure stay in the list.
bool CaricaAnagAllievi(ContestoCaricamentoRend& contesto);

// What tells the trainee-register loads apart: the final report's
// (CaricaAnag, CaricaAnagAllievi) and the transmitted consuntivo's
// (CaricaAllieviR140) read the same record layout.
struct OpzioniAnagrafeAllievi {
    // The failure label ("CaricaAnag" gives "CaricaAnag - ...").
    QString nome;
    // A name of the program folder, and the table written.
    QString nomeFile;
    QString tabella = QStringLiteral("AllieviAnagrafica");
    QString didascalia;
    // False: the bar keeps the maximum and value the step before left.
    bool dimensionaBarra = true;
    // The first name cut to this many characters (0: whole).
    int lunghezzaNome = 0;
    // The trainees added are listed in g_ElencoAllieviNuovi.
    bool elencaNuovi = false;
    rendiconto::RitentaInDebug ritenta;
};

// The load the options describe (see CaricaAnag for the record layout).
bool CaricaAnagrafeAllievi(ContestoCaricamentoRend& contesto, const OpzioniAnagrafeAllievi& opzioni);
