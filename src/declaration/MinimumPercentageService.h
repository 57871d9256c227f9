#pragma once

#include "services/ServiceProtocol.h"

// The download of the allowed minimum percentages for the company of
// g_DatiPercMin (the service PERC_MIN_PRIV through the bridge; with the
// command line exactly "DEBUG" the user picks the test database, whose URL
// comes from section "scaricoTEST"). The window lends its transfer object,
// its transfer state and its wait panel.
//
// The reply is judged as the protocol judges it: an empty reply shows "A
// causa di un errore nella risposta del server non è possibile effettuare
// lo scarico dei dati"; a refused one ("ERRORE:" in any case, a failed
// transfer) "Si è verificato un errore. Non sarà possibile proseguire" and
// then the protocol's report (connection error, server page opened through
// ErrServer.html, or the server's text); a container without
// PercMinPriv.txt "Si è verificato un errore in fase di scarico delle
// percentuali previste per l'azienda. ..."; a reply file that cannot be
// read "Il file PercMinPriv.txt scaricato non è leggibile: " and the reason.
// Each leaves the work table as it was and gives False. An accepted reply
// rebuilds TempPercMinPrivDimensione from PercMinPriv.txt, which is then
// deleted with the container tmpFiles.tx1, and gives True.
bool ScaricaPercentualiMinime(FinestraServizi& finestra);
