#pragma once

#include <QString>

// The person of a register chosen in its search list (AllElenco,
// DocElenco): the caller puts the tax code of the person it shows and
// empties the names before showing the list; the list fills the three
// fields on confirmation only, so an empty or unchanged code after it means
// that the caller stays where it is.
struct PersonaScelta {
    QString CodFiscale;
    QString Cognome;
    QString Nome;
};
extern PersonaScelta g_PersonaScelta;
