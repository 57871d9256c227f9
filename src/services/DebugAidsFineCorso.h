#pragma once

// Developer aids of the end-of-course check in the "DEBUG" run mode: they
// bring the current dossier (g_NumPratica) into a state that passes it.
// They change the database for good.

// True when an activity of the dossier in Corsi is below state 35.
bool EsistonoAttivitaSottoStato35();

// Every activity of the dossier whose FineCorso is False gets state 35,
// DataInizio #01/04/2012# and DataFine #01/05/2012# (month-first date
// literals: 4 and 5 January 2012) and FineCorso True. Rows that break a
// field rule are left as they are.
void ForzaStatoAvanzamento35();

// The placeholder trainee "XXXYYY00A00A999A" as a whole row of
// AllieviAnagrafica (inserted once: a trainee already there is kept), then
// one enrolment row in AllieviIscrizioni for each activity of type "C" of
// the dossier that has none. Database errors are raised.
void InserisciAllievoFittizio();

// The placeholder teacher "ZZZXXX00A00A999A" in DocentiAnagrafica (once),
// then one DocentiCorsi row for each activity of type "C" of the dossier
// that has none. Database errors are raised.
void InserisciDocenteFittizio();

// The three aids above as one unit of work: a failure leaves the database
// as it was.
void ForzaFineCorsoPerDebug();
