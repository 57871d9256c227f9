#pragma once

#include <QString>

#include <functional>

class FinestraServizi;

// The decoding-table request of the central service AGGIORNATABELLE
// (direct; test-database choice when the command line is exactly "DEBUG";
// no identity): body "&vers=" and the program's three numbers written one
// after the other (3.1.12 gives "&vers=3112"), kept in g_ParametriServizio.
// The reply is the size, "#", then a reply container with decoding files
// and one flag file (installa.tab or aggiorna.tab).
//
// A reply is accepted when its upper-cased text has no "ERRORE:", the
// transfer completed and it has neither "<H" nor "<h"; an empty reply is
// accepted. A reply not accepted is reported without looking at the
// response code (the server-error message and page for an HTML page, else
// the refused-reply message quoting it; after a transfer error it quotes
// the empty reply), the pointer made normal and the reply text emptied. An
// accepted reply is written by SalvaContenitoreScarico (title "Scarico
// Tabelle di Decodifica"), with the status texts "Elaborazione dati
// scaricati in corso ..." before and "Elaborazione dati scaricati
// completata." after through `statoLinea`. The database is not touched.
//
// True when the tables came down and were written; False after a message.
bool RichiestaTabelleDecodifica(FinestraServizi& finestra, const std::function<void(const QString&)>& statoLinea);
