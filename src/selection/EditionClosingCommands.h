#pragma once

// The two "DEBUG" commands of the declaration selector on the closing
// declaration of the working-context dossier's editions. Both work only
// under the directives of DirettivaL2OperazioniP ("Questa funzionalità al
// momento è attiva solo per la direttiva 82 e simili.", OK, no icon) and ask
// a Yes/No question first; they end without a message. Errors other than
// those the per-edition steps skip reach the caller.

// "Compilazione Auto DPS 99 Edizioni": only in the closing period
// (g_Quadrimestre "C"; otherwise "Questa funzionalità è attiva solo per la
// DPS DI CHIUSURA."), checked before the directive; creates
// TabGrdMaturatoQR_Provvi and TabGrdMaturatoQR when missing (a failed
// creation ends the program after CreaTabGrdMaturatoQR's message), then
// CompilaDPS99Edizione for each edition.
void CompilazioneAutomaticaDPS99Edizioni();

// "Cancella DPS 99 Edizioni": whatever the period, CancellaDPS99Edizione for
// each edition.
void CancellazioneDPS99Edizioni();
