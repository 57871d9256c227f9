#pragma once

#include <QtGlobal>

// The activity records "C" of the final-report file, one per Corsi row of
// the dossier (every kind, merged and suppressed ones included), in
// IdAttivita order, written as built. Stage 40 carries the reported
// columns (Rend...), stage 60 the recognised ones (Ricon...) and only for a
// self-certified directive; any other case writes nothing. When the dossier
// has macro-courses their totals and their projects' are recomputed first
// (AggiornaTotaliMacrocorsi, AggiornaTotaliProgetti), at either stage.
//
// Errors reach the caller: a Null ProgrAttivita (94), a database error.
void ScriviRecordCorsiR1(quint8 Stato);

// Each macro-course ('M') of g_NumPratica becomes the total of its reported
// courses ('C' with IdMacrocorso the macro-course, Rendicontato 'S', of any
// dossier): Rendicontato "S" when there is one, "N" otherwise, and each of
// the fourteen hour, trainee and value columns of both stages the sum of
// the reported courses' values (Null without any value). The change stays
// in Corsi; all of it or nothing (one transaction).
void AggiornaTotaliMacrocorsi();

// The same for each project ('P') from its macro-courses ('M' with
// IdCorsoPrincipale the project): run it after AggiornaTotaliMacrocorsi.
void AggiornaTotaliProgetti();
