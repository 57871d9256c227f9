#pragma once

// The header row of the current dossier's final report (table Rendiconti),
// made when the final-report window first opens on the dossier.

// Sets g_RendicontoTrasmesso from the first course of the working-context
// dossier (False without courses), then adds the Rendiconti row of
// g_GrupOpe, g_Operatore, g_AnnGest, g_NumPratica with its other header
// columns Null when there is none; an existing row is never changed. Any
// error is shown ("description - number - PreselezioniRendiconti", title
// "ERRORE", critical icon) and the procedure returns.
void PreselezioniRendiconti();
