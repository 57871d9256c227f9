#pragma once

#include <QtGlobal>

// Repairs of directive 4-2013 ("Formazione Formatori") run at start-up.
// Errors of their statements reach the caller.

// Every 4-2013 activity with action "07" without any client company gets the
// dummy client company in stages 18, 40 and 60, with the activity's approved
// total and largest approved trainee count. Each activity's three rows are
// written in one transaction.
void CreaCommittenteFittizio4_2013();

// Sum of TotEuro of the activity's approved items (13 when it has none: the
// missing sum cannot be converted).
double TotaleApprovatoEuroAttivita(qint32 IdAttivita);
// The largest Allievi_Valore of the activity's approved items.
double MaxAllieviApprovatiAttivita(qint32 IdAttivita);

// With 4-2013 activities in the database, warns when CDC_MS lacks
// macro-item 16 for the directive.
void VerificaTabellaDirettiva4_2013();

// Consuntivi rows of 4-2013 activities (not vouchers) under macro-item 17:
// lists their dossiers and, on Yes, moves them to 16 (one statement).
void VerificaCorreggiConsuntivi4_2013();
