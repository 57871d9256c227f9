#pragma once

#include "platform/base/Variant.h"

#include <QString>

// The kind of an activity opened in the older section-1 window, from its
// Corsi row: TipoAttivita "I" is "INTERVENTO HANDICAP"; "C" with ProgrAccorp
// 0 is "CORSO PRINCIPALE"; "C" with any other ProgrAccorp (Null included) is
// "CORSO DI PROGETTO" under the directive structure (g_StrutturaProgetto)
// "S" and "CORSO ACCORPATO" under "N", while any other structure is told
// (strutturaDirettivaNonGestita) and ends the program. Any other TipoAttivita
// keeps `corrente`, the kind the selector set.
QString TipologiaCorsoSez1(const kl::Variant& TipoAttivita, const kl::Variant& ProgrAccorp, const QString& corrente);
