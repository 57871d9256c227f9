#pragma once

#include <QString>

// What the consuntivo and riconosciuto checks share: the working directive's
// rule and the comparison of two amounts.

// The field (TotContrConsuntivo, TotContrRiconosciuto) of the main
// database's Direttiva row of g_CodDiret and g_AnnGest as text, Null read as
// the empty text. No row: 3021 for the caller.
QString regolaDirettiva(const QString& campo);

// "La tabella delle direttive non è aggiornata, non è possibile procedere
// con i controlli." CR LF "E' necessario procedere allo scarico delle
// tabelle di decodifica." (OK, default title).
void avvisaDirettivaNonAggiornata();

// |a - b| is above the tolerance. Amounts that differ by exactly the
// tolerance in cents are not above it, whatever the binary rounding of
// their difference.
bool differenzaOltre(double a, double b, double tolleranza);
