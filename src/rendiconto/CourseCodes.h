#pragma once

class ContestoCaricamentoRend;

// The project codes of the final-report load: RenCodiceCUP.tx1 (field 1
// IdAttivita, a whole number of the Long range; field 4 the code, a text
// within the column's size without NUL or line breaks, written as it
// stands; both read by their readers on every line) into Corsi.CodiceCUP
// of the activities the table holds; others are skipped silently.
// True when the whole file was read; on false nothing changed and
// ErroreCaricamento is "AggiornaCodiceCUP - " + number + " - " +
// description (a missing file; a field its reader refuses, named with its
// file and the service RENDICONTO). In the "DEBUG" command-line mode a
// failure offers "RESUME" (bounded).
bool AggiornaCodiceCUP(ContestoCaricamentoRend& contesto);

// The course paths of the final-report load: CorsiCodPercorso.txt (field 1
// IdAttivita, a whole number of the Long range; field 2 the path code, a
// whole number from 0 to 255; both read by their readers on every line) into Corsi.CodPercorso where the
// activity has no code yet or has the same one (compared as text); another
// code is kept, and an activity confirmed at consuntivo (Rendicontato "S"
// or "N") among those gives the notice "Caricamento Pratica: ..." once per
// call. A missing activity is told ("Aggiorna Codice Percorso") and skipped.
// True when the whole file was applied; on false nothing changed and
// ErroreCaricamento is "AggiornaCorsiCodPercorso - " + number + " - " +
// description (a field its reader refuses, named with its file and the
// service RENDICONTO). No retry in any mode.
bool AggiornaCorsiCodPercorso(ContestoCaricamentoRend& contesto);
