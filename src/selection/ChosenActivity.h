#pragma once

#include <QString>
#include <QtGlobal>

// What the declaration selector shows of the activity chosen in its list.

// Reads the activity (Corsi left-joined with Componenti on Componente,
// Operatore and GrupOpe) and sets g_IdCorsoPadre (its IdCorsoPadre when its
// TipoAttivita is "I", otherwise -1; -1 too for an intervention whose
// IdCorsoPadre is Null, which the confirmation then refuses), g_Componente
// (-1 without a component) and g_IndirizzoCorso (the component's
// Denominazione cut to 35 characters, " - ", TipoCompo, " - ", Indirizzo;
// the empty text without a component). An activity with no row leaves the
// three at -1, -1 and the empty text. Errors reach the caller.
void LeggiAttivitaScelta(qint32 IdAttivita);

// The state line of the declaration selector: "DICHIARAZIONE COSTI
// EFFETTUATA" / "DICHIARAZIONE COSTI NON ANCORA EFFETTUATA", or "... DI
// CHIUSURA ..." for the closing (when g_QuadrimestreNum is 99, or as told).
QString TestoStatoDichiarazione(bool dichiarata);
QString TestoStatoDichiarazione(bool dichiarata, bool chiusura);
