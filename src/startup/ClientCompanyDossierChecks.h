#pragma once

#include <QString>

// The client-company data that later windows need on the working dossier,
// checked at start-up. Errors reach the caller.

// Some Corsi row of the dossier has RendicontoTrasmesso true; an empty
// dossier number is False without reading.
bool R1Trasmis(const QString& NumPratica);

// AziendeCorsi holds a row of an activity of g_NumPratica.
bool EsistonoAziendeCommittentiPratica();

// Deletes, in one transaction over the whole database, the Val_Att_e_Ore,
// Spese_Sostenute and Spese_Sostenute_SEDEGIUST rows of the macro-courses
// of directive 39-2004; then True when no closing declaration (period 99)
// of an unsuppressed activity of g_NumPratica lacks its AziendeCorsiDichiarazioni
// rows (under a project structure only merged activities count).
bool VerificaAziendeDichiarazioneChiusura();

// The start-up's messages on a dossier that manages client companies and
// whose final report is not transmitted: the missing client companies, and
// the closing declaration kept with an older version.
void VerificaDatiCommittentiPratica();
