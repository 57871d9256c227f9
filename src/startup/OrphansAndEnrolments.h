#pragma once

// Three corrections run at every start over the whole database.

// Deletes the client-company rows (AziendeCorsi, then
// AziendeCorsiDichiarazioni) of activities no longer in Corsi, in one
// transaction. Any error is ignored: nothing is deleted and the start goes on.
void EliminaAziendeOrfane();

// Sets each trainee's Nazionalita to that of their citizenship code
// (Cittadinanza.CodiceCitt); trainees whose code has no row keep theirs.
// Any error is ignored: nothing changes and the start goes on.
void AllineaNazionalitaAllievi();

// Enrolments on directive-13 courses not transmitted that are the principal
// course of another activity (projects instead of their modules): when there
// are some, asks whether to delete them (title "Controllo Iscrizioni
// Apprendistato"); Yes deletes through EliminaAllieviPratica, No leaves them
// until the next start. Errors reach the caller.
void VerificaIscrizioniProgettiApprendistato();
