#pragma once

#include <QString>

#include <functional>

// Opening and initialising KL5500.mdb at the start, before the structure
// upgrade: the path and version globals (g_PathApp, g_NomeMdb, g_PathMdb,
// g_Versione, g_PrefissoUrlHost, g_TabDecodificaAggiornate), the exclusive
// opening of the database with the installation's password (INI section
// "BaseDati", key Password) into g_dbKL5500, the two import lists, the first
// columns (each added once, an existing one left as it is), the rewrites of
// Qry_Stampa and QuerySituazioneCorsiRicon, the thirteen query creators, the
// help file g_FileAiuto (the program's help page), g_HostServizi (from the
// key SERVIZIOPONTE of section "CONNESSIONE"), the INI section and service
// keys newer versions need, the removal of unused directives and the loading
// of the picture library. Every message closes the splash first.
//
// Ends the program (EndProgram) after its message when KL5500.mdb is missing
// (nothing written), when a column or a query cannot be made, and on any
// other error ("Errore <n> -> <description>", title "Errore di
// inizializzazione procedura").
void InizializzaProcedura();

// The structural part of the initialisation on the open g_dbKL5500: the two
// import lists, the first columns, the rewrite of Qry_Stampa, the thirteen
// query creators and the rewrite of QuerySituazioneCorsiRicon. A column or
// query that cannot be made ends the program after its message (critical
// icon, title "KL5500"); other errors reach the caller.
void PreparaStrutturaIniziale();

// How the picture library window is loaded (the window library installs it;
// none: nothing is loaded).
void ImpostaCaricamentoImmagini(std::function<void()> caricamento);

// g_HostServizi from a service URL: the text up to, not including, the first
// "/" found from the 8th character on. AppError 5 when there is none.
QString hostDaUrl(const QString& url);

// The provincial addressees of the R/1 front pages (section "PROVINCE": the
// two-letter code and the name printed after "Provincia di "), as the
// installed template lists them, added at the start to a file that lacks the
// section or one of its keys; a key already there, even empty, stays as it
// is. Without them every provincial dossier would be addressed to the
// region.
void AggiungiProvinceINI();
