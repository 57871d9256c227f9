#pragma once

// Brings the table Direttiva to its current structure: the flag fields of
// later versions are added (every text one with its default written into
// the existing rows) and Descrizione is widened from 80 to 250. Idempotent:
// on a current table nothing changes.
//
// The whole step runs in one transaction: when a field cannot be added the
// step's message is shown (error icon, title "KL5500"), the table is left as
// it was and the program ends (EndProgram). Errors outside the primitives
// (no table Direttiva) leave the step, the table as it was.
//
// When Decentrato is first added and the decoding file direttiva.txt lies
// in the program folder and the decoding-table load of this start will
// refill the table from it (exactly one of the flag files installa.tab and
// aggiorna.tab present), the table is to be emptied: not here, but by that
// load, in the transaction that refills it (DirettivaDaSvuotare), so that a
// load that fails leaves the rows in place. Otherwise the rows stay.
void AggiornaTabellaDirettiva();

// True when the last AggiornaTabellaDirettiva of this run first added
// Decentrato and asked the decoding-table load to empty Direttiva before
// reloading it from direttiva.txt.
bool DirettivaDaSvuotare();

// Whether the decoding-table load of this start will run: exactly one of the
// flag files installa.tab and aggiorna.tab lies in the program folder.
bool CaricamentoTabelleDecodificaPrevisto();
