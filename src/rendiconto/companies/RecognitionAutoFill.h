#pragma once

#include <QStringList>
#include <QtGlobal>

// The automatic compilation of the client-company window's riconosciuto
// work copies; nothing reaches the final tables until the window saves.
// Database errors reach the caller.

// Every row of the activity's RiconosciutiAttivita_Provvi takes the
// section-1 recognised amount of macro-group 11 (the first Riconosciuti
// row of the activity with Cod_Gruppo_M 11, whatever its Cod_Spesa_M), in
// one transaction. False, with nothing changed, when section 1 has no such
// row.
bool CompilaRiconosciutoAttivitaDaSez1(qint32 IdAttivita);

// What the compilation from the period-60 declarations did.
struct CompilazioneDa60 {
    // The declaration rows left out, their companies unchanged: Null
    // trainees or private contribution (the company key as text).
    QStringList senzaDati;
    // The difference left against section 1 (section 1's amounts of the
    // macro-items with an item financed by co-financing only, less the
    // companies' co-financing-only macro-items), each side to the cent.
    double delta = 0;
    // |delta| above one euro: reported only, nobody absorbs it.
    bool oltreUnEuro = false;
};

// A filling aid of the "DEBUG" command line, in one transaction: each
// company of the activity's period-60 declaration rows (table order) gets
// at stage 60 (AziendeCorsi60_Provvi) its declared trainees, AltroCof 0 and
// CofRedditoAllievi x, its private contribution (times 1.2 to the cent with
// `incremento`), and x on every macro-item of RiconosciutiAzienda_Provvi.
// A delta of up to one euro, either way, goes on the last company filled
// (its co-financing and macro-items become x + delta).
CompilazioneDa60 CompilaAziendeDaDichiarazioni60(qint32 IdAttivita, bool incremento);
