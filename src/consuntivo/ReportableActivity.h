#pragma once

#include <QString>
#include <QtGlobal>

// Whether an activity opened in the section-1 window may be reported, so
// that the operator may also withdraw it with a suppression cause and date.
// A Corsi record is "started and free" from a threshold S when its
// StatoAvanzamento is S or more and its CausaleSoppressione is Null, and
// "suppressed with a kept cause" when its StatoAvanzamento is S or more and
// its cause, trimmed, is 108, 110 or 113. By course kind:
//  - "CORSO PRINCIPALE", "CORSO DI PROGETTO", "PROGETTO", "PROGETTOtipo82":
//    the own record, S 30, started and free or suppressed with a kept cause;
//  - "CORSO ACCORPATO", "MODULOtipo82": when the own record is started and
//    free (S 30), the same rule on the principal course; otherwise the own
//    record suppressed with a kept cause (S 30);
//  - "INTERVENTO HANDICAP": when the own record is started and free (S 21),
//    the rule on the parent course with S 30; otherwise the own record
//    suppressed with a kept cause (S 21);
//  - any other kind: False.
// A Null StatoAvanzamento never reaches a threshold, and a course missing
// from Corsi counts as neither started nor suppressed. Reads KL5500.mdb;
// database errors reach the caller.
bool AttivitaRendicontabileSez1(const QString& TipologiaCorso, qint32 IdAttivita, qint32 IdCorsoPrincipale,
                                qint32 IdCorsoPadre);
