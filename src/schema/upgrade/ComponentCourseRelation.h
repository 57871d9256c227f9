#pragma once

// Brings the relation between Componenti and Corsi and the first join of
// Qry_Corsi_Componenti to their current form, at every start.
//
// Relation (the first one, in collection order, from Componenti to Corsi,
// whatever its name): none gives "ANOMALIA: relazione ComponentiCorsi non
// trovata. ..."; the older cascading one (attributes 4352) is replaced by
// ComponentiCorsi on GrupOpe, Operatore, Componente, not enforced with a
// right join (33554434); another other than 33554434 gives "ANOMALIA:
// relazione ComponentiCorsi con attributi non previsti. ..." and stays.
// Query: missing gives "ANOMALIA: query Qry_Corsi_Componenti non trovata.
// ..."; otherwise its first "INNER JOIN" (letter case included) becomes
// "RIGHT JOIN". Messages: error icon, title "KL5500"; the step goes on.
//
// Everything the step changes (the old relation deleted, the new one
// appended, the query's text) is one transaction: a failure leaves the
// database as it was, never without a relation. Errors reach the caller.
void VerificaRelazioneComponentiCorsi();
