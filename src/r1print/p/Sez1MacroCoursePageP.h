#pragma once

#include <QString>
#include <QtGlobal>

struct StatoStampaR1P;

// Where another form's page of the same activities reads differently; the
// defaults are this form's page.
struct OpzioniSez1MacrocorsoP {
    // An empty action prints "---" under directive structure "S" and
    // nothing under "N"; any other structure shows its message and ends the
    // program, with the lines above the measure line printed. Off: "---".
    bool azioneSecondoStruttura = false;
    // In run mode DEBUG a message box with the kind letter, after the
    // expected-value row's label and before its cells.
    bool tipoInDebug = false;
    // A Null Certificato shows the recognised expected value (only an empty
    // one hides it). Off: a Null hides it too.
    bool valoreAttesoSeCertificatoNull = false;
    // The approved macro-item list only under structure "S": none under "N"
    // (every approved cell " "), any other structure ends the program as
    // above; a macro-course of a dossier without macro-courses first shows
    // "PER I MACROCORSI ED I PROGETTI è DA RIVEDERE". Off: always the list.
    bool elencoSecondoStruttura = false;
    // Group 17 prints "approvato" even when the page's courses have no
    // approved macro-item of it. Off: " " then.
    bool approvatoGruppo17Sempre = false;
};

// The section-1 page of a project-structured dossier's activity: a course
// ("C"), a macro-course ("M") or a project ("P"), whose row is the current
// one of the driver's list of its kind (rsCorsiMacrocorso, rsMacrocorsi,
// rsProgetti; the project's list is always open). A course prints its own
// figures; a macro-course or project its own approved hours (a project:
// its parts'), trainees planned and approved expected value, and the rest
// summed over its courses: the hours by kind, the trainees, the expected
// values, the expense statement by macro-item with its three totals, the
// contributions recognised and reduced. Then the signatures, the
// officials' outcome headings and, for reduced approved parameters, the
// note. The page sets the offsets (0, -0.7 cm) and leaves them; a block
// at 25 cm or lower goes on a new sheet under the heading and the hours
// frame; each sheet is a print job of its own.
//
// Printing reads the database only (the approved expected value reads
// StampaVA_P). Nothing is trapped: a database error, any other
// kind (5), a list not open (91) or the end of the program (CalcolaMonteOre
// under the trainee deduction of a dossier without macro-courses) reaches
// the caller with the page open.
void StampaSez1Macrocorso(StatoStampaR1P& stato, qint32 IdAttivita, const QString& TipoAttivita,
                          const OpzioniSez1MacrocorsoP& opzioni = {});

// The heading block of that page, from the driver's row of the kind: the
// section title and the heading data (bold), "Codice attività : " with the
// kind, progressive, start year, merge number and name; for a course its
// start and end dates ("dd/mm/yyyy") and its seat, empty for the others;
// "Misura: " with axis, measure and action ("---" when empty) and, unless
// the directive is multi-operator, "  Sede Interess.: " seat " - " address.
// `azioneSecondoStruttura` as in OpzioniSez1MacrocorsoP.
void StampaIntestazioneSez1Macrocorso(const StatoStampaR1P& stato, const QString& TipoAttivita,
                                      bool azioneSecondoStruttura = false);
