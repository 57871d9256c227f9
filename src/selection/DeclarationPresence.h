#pragma once

#include <QtGlobal>

// Whether activities have their expense declaration (a Spese_Sostenute row)
// for the working-context calendar year (g_AnnoSolare) and period number
// (g_QuadrimestreNum). Read-only; errors reach the caller.

// The activity has a declaration of the period.
bool EsisteDichiarazionePeriodo(qint32 IdAttivita);

// Every course merged into the principal activity (IdCorsoPrincipale the
// argument, ProgrAccorp above 0, the working-context dossier key) has a
// declaration of the period; True when none is merged.
bool Accorpati_Gestiti(qint32 IdAttivita);

// Some course merged into the principal activity (IdCorsoPrincipale the
// argument, ProgrAccorp above 0, of any dossier) has a declaration of the
// period.
bool EsisteAccorpatoDichiarato(qint32 IdAttivita);
