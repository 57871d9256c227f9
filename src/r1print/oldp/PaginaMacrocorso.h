#pragma once

#include <QString>
#include <QtGlobal>

struct StatoRendicontiP;

// The section-1 page of a course ("C"), macro-course ("M") or project ("P")
// of a project-structured dossier printed by the older P-layout form: the
// current P form's page (StampaSez1Macrocorso) with this form's readings.
// An empty action prints "---" under structure "S" and nothing under "N";
// in DEBUG a message box shows the kind before the expected-value cells; a
// Null Certificato shows the recognised expected value; the approved
// macro-item list is built under "S" only (none under "N"), and a
// macro-course of a dossier without macro-courses first shows "PER I
// MACROCORSI ED I PROGETTI è DA RIVEDERE"; group 17 always prints
// "approvato". Any other directive structure shows its message and ends the
// program. The activity is the current row of the driver's list of its kind
// (RsCorsiComponenti, RsMacrocorsi, RsProgetti); a continuation sheet
// repeats this activity's own heading. Nothing is trapped.
void StampaSez1Macrocorso(StatoRendicontiP& stato, qint32 IdAttivita, const QString& TipoAttivita);

// The heading block of that page, for the activity at the current row of
// the driver's list of the kind, with the structure rule above.
void IntestazioneSez1Macrocorso(const StatoRendicontiP& stato, const QString& TipoAttivita);

// The sum of the client-company column `NomeColonna` at stage 60 over the
// page's reported courses (the course itself for "C", reported or not),
// with `ConDecurtazioni` each course's sum reduced by its characteristics'
// factor and by the current project's trainee deduction
// (SommaContributiAziende). Only "ContribPubblico" and "ContribPrivato" are
// summed: any other name raises error 5 naming it, before anything is read.
double SommaAziendeCorsi60(const StatoRendicontiP& stato, const QString& TipoAttivita, const QString& NomeColonna,
                           bool ConDecurtazioni);
