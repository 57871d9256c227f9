#pragma once

class ContestoCaricamentoRend;

// The course reload of the final-report load: RenCorsi.tx1 (one activity a
// line) into the local activities of Corsi, found by IdAttivita (field 1);
// no row is ever added or deleted.
//  - An activity missing locally is told ("Aggiorna Corsi", unless field 4,
//    the suppression cause, is filled) and skipped.
//  - An activity whose final report was transmitted is left unchanged; its
//    dossier joins PraticheGiaTrasmesse.
//  - Otherwise: StatoAvanzamento (field 3), the suppression
//    (field 4: the question "Attività soppressa da Centrale"; Yes gives the
//    activity and its handicap interventions cause 0 for
//    EliminaPraticheSoppresse, No the cause of field 4; none for a macro-
//    course "M" under directive 39, 57 or 72), DataInizio (field 5),
//    FineCorso and DataFine (fields 8 and 6), AllieviPrevisti (field 7).
//    A normal reload (g_ModoAggiornaRendiconti empty) withdraws the
//    consuntivo and riconosciuto confirmations (Rendicontato, Certificato
//    become "", told once each per call) and those of the client
//    companies (each told per activity); the keep reload leaves them.
//    CommittentiGestiti and CommittentiGestitiRicon are "N" where the
//    dossier manages no client companies, "S" for a project "P" where it
//    does.
// Every field it writes is read by its reader on every line, whether its
// activity is stored, transmitted or not: field 1 a whole number of the Long
// range, fields 3 and 4 (when filled) 0 to 255, fields 5 and 6 empty or a
// real date dd/mm/yyyy of the years 100-9999, field 7 0 to 32,767, field 8
// a text without NUL or line breaks.
// True when every line was applied; on false the reload changed nothing and
// ErroreCaricamento is "AggiornaCorsi - " + number + " - " + description (a
// field its reader refuses, named with its file and the service
// RENDICONTO). In the "DEBUG" command-line mode a failure offers "RESUME"
// (bounded).
bool AggiornaCorsi(ContestoCaricamentoRend& contesto);

// AggiornaCorsi always as a normal reload, whatever g_ModoAggiornaRendiconti
// says; its failure text begins "AggiornaCorsi612 - ".
bool AggiornaCorsi612(ContestoCaricamentoRend& contesto);

// Does nothing and answers false (ErroreCaricamento untouched).
bool AggiornaCorsi510(ContestoCaricamentoRend& contesto);
