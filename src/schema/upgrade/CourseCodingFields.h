#pragma once

// Widens the coding fields CodAsse, CodMisura and CodAzione from Text(2) to
// Text(10) in Corsi, Asse, Misura and Azione (a field of another size keeps
// it), drops the index CorsiCodObiet of Corsi for good, and rebuilds the
// primary keys of the three lookup tables and their relations AsseCorsi,
// MisuraCorsi, AzioneCorsi to Corsi (not enforced, right join: 33554434).
// The caller runs it only while Corsi.CodAsse is narrower than 10.
//
// The whole step runs in one transaction: whatever fails, the keys and
// relations are all there as before. A field that cannot be widened shows
// "Errore in aggiornamento tabella <t>, modifica del campo '<f>'. ..." (error
// icon, title "KL5500") and ends the program; any other error (a lookup
// table without its relation to Corsi: 3265) reaches the caller.
void AggiornaCodiciAsseMisuraAzione();

// Turns CausaleSoppressione.CodCausale and Corsi.CausaleSoppressione from
// Byte into Integer, rebuilding the primary key of CausaleSoppressione and
// its relation CausaleSoppressioneCorsi; nothing to do once CodCausale is no
// longer a Byte. One transaction. A field that cannot be retyped shows its
// message and ends the program, as above; any other database error (the
// relation missing) is shown by its description alone (plain box) and leaves
// the step with nothing changed; with the command line "DEBUG" the step can
// then be run again ("RESUME").
void AggiornaRelazioneCausaleSoppressione();
