#pragma once

#include <QString>

// Module globals of the final-report download.

// Empty in an ordinary final-report download; the dossier number while the
// final-report window's update command runs in the mode that keeps the
// consuntivo and riconosciuto data (the "keep reload"). Read by the course
// and client-company reloads.
extern QString g_ModoAggiornaRendiconti;

// The change lists of the trainee and enrolment re-download of the auditor
// request: texts of lines each ended by CR LF. New trainees (CaricaAnagAllievi),
// new and vanished enrolments (CaricaStringaIscriPiu, CaricaStringaIscriMeno).
extern QString g_ElencoAllieviNuovi;
extern QString g_ElencoIscrizioniVariate;
