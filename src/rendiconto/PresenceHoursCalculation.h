#pragma once

#include <QString>

// The presence hours of the working-context dossier's enrolments computed
// from its reported consuntivo, after a transmitted consuntivo was loaded
// back. For each activity of g_NumPratica that has ended (FineCorso) and has
// its reported hours (RendOre not Null), every enrolment not withdrawn gets
// OrePresenza = (H - OreRiduzione) - (OreAssenzaAnnue - OreCredForm) (Null as
// 0), at most H and at least 0, H being RendOre of the activity or, for an
// apprenticeship module (ModuloApprendistato "S"), of its principal course
// (IdCorsoPrincipale). When any enrolment changed it shows "E' stato
// effettuato il calcolo automatico delle ore di presenza per gli allievi
// iscritti ai moduli." (OK button). With `senzaElenco` the result is the
// empty text; otherwise one line "IdAttivita - CodFiscale" + CR LF for each
// enrolment changed, by activity and tax code. The hours are computed and
// written by the database, one update per distinct H. No transaction of its
// own and no error handling: errors reach the caller; reported hours or a
// difference past 16 bits raise 6 before anything is written.
QString CalcolaOrePresenzaPratica(bool senzaElenco);
