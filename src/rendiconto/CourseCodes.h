#pragma once

class ContestoCaricamentoRend;

// The project codes of the final-report load: RenCodiceCUP.tx1 (field 1
// IdAttivita, field 4 the code, written as it stands) into Corsi.CodiceCUP
// of the activities the table holds; others are skipped silently.
// True when the whole file was read; on false nothing changed and
// ErroreCaricamento is "AggiornaCodiceCUP - " + number + " - " +
// description (a missing file, a field 1 that is not a number, a code the
// column cannot take). In the "DEBUG" command-line mode a failure offers
// "RESUME" (bounded).
bool AggiornaCodiceCUP(ContestoCaricamentoRend& contesto);

// The course paths of the final-report load: CorsiCodPercorso.txt (field 1
// IdAttivita, field 2 the path code) into Corsi.CodPercorso where the
// activity has no code yet or has the same one (compared as text); another
// code is kept, and an activity confirmed at consuntivo (Rendicontato "S"
// or "N") among those gives the notice "Caricamento Pratica: ..." once per
// call. A missing activity is told ("Aggiorna Codice Percorso") and skipped.
// True when the whole file was applied; on false nothing changed and
// ErroreCaricamento is "AggiornaCorsiCodPercorso - " + number + " - " +
// description (a code to write that is not a byte). No retry in any mode.
bool AggiornaCorsiCodPercorso(ContestoCaricamentoRend& contesto);
