#pragma once

#include <QString>

// How many activities of the working-context dossier are planned, started
// and finished, and the courses still waiting for their end-of-course
// notice.

// The number, in decimal ("0" when none), of the working-context dossier's
// activities in the category: "previsti", "attivati", "interventiAttivati",
// "InterventiSuAltraPratica", "conclusi" (principal and stand-alone
// activities, interventions), or "previstiTipo82", "attivatiTipo82",
// "conclusiTipo82" (merged activities). Another name is AppError 5.
// Database errors reach the caller.
QString ContaAttivitaPratica(const QString& categoria);

// When the dossier has courses without end-of-course notice (not
// suppressed, not an excluded action of directive 60, not an "Azione di
// Sistema"), writes their list to "SenzaFineCorsoLocale.txt" in the program
// folder, replacing it, and answers True; otherwise answers False and
// leaves the file alone. Errors (the folder not writable included) reach
// the caller.
bool ElencaAttivitaSenzaFineCorso(const QString& NumPratica);

// Under directive 13: gives the end-of-course notice (FineCorso) to the
// dossier's principal courses that have courses merged into them
// (CorsoPrincipaleConAccorpati) and do not have it yet; other courses keep
// their flag. One transaction; errors reach the caller.
void ChiudiCorsiPratica(const QString& NumPratica);
