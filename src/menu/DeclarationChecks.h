#pragma once

#include <functional>

// The checks of the main menu's declaration command ("Dichiarazione Costi /
// Chiusura"), run at every click against the current working context, in
// this order; a refusal is its message(s) and the end of the command:
// 1. a directive that manages client companies with an empty
//    UtilizzaCoeffIstr ("Per poter accedere a questa sezione è necessario
//    procedere all'aggiornamento della tabella Direttiva.", title "Base dati
//    non aggiornata.");
// 2. a directive without reported activity types (two messages);
// 3. parent dossiers of handicap interventions missing from the database;
// 4. directives 1 and 33 of management year 2006 only: activities whose
//    approved parameters must be reduced (EsistonoAttivitaDaDecurtare).
// Then, while the final report is not transmitted, one warning at most
// that the data can no longer be changed (auditor requested for the closing
// period, else consuntivo printed), and the command goes on.
// True when the activity choice may open. Database errors reach the caller.
bool ControlliComandoDichiarazione();

// Check 4: under directives 1 and 33 of management year 2006 only, when
// EsistonoAttivitaDaDecurtare, its message and False; otherwise True.
bool ControllaRiduzioneParametri();

// True when the current dossier has an activity marked "S" for the
// reduction of its approved parameters, with an empty TipoRapporto (a Null
// does not count) and its final report not transmitted.
bool EsistonoAttivitaDaDecurtare();

// Before a transmission: without the print record (Stampati) of the current
// context, tells that the self-certification must be printed first (title
// "Trasmissione non disponibile", critical icon); with it, runs
// `apriTrasmissione` (the transmission window, shown modally).
void ControllaStampaPrimaDiTrasmettere(const std::function<void()>& apriTrasmissione);
