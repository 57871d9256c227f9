#pragma once

#include "services/ServiceProtocol.h"

#include <QString>

#include <functional>

// The dossier-data download: the central service DATIPRATICHE (bridge,
// identity-bound) returns every file of one dossier as a reply container.

// How a dossier-data request ended; every outcome but Scaricata has been
// reported to the user.
enum class EsitoScaricoPratica {
    IdentitaMancante,  // the identity query failed: nothing was requested
    NonInviata,        // a value would have changed the request: nothing posted
    Rifiutata,         // the reply was not accepted
    NonSalvata,        // the container was broken or could not be written
    Scaricata,         // the files are in the program folder
};

// The request for the dossier `pratica` of year `anno`, posted through
// `finestra` with the test switch of `servizio`, then the reply. Standard
// query: gruppo (g_GrupOpe), codice (g_Operatore), anno, pratica, brina_id.
// With the command line "TEST" (any case) and the "TEST" variant: posted
// straight to DATIPRATICHEtest of "scaricoTEST" with gruppo, codice, email
// (g_Email), pratica, vers (the program's three numbers), brina_id (the
// fixed test identity).
//
// A reply is accepted when its upper-cased text has no "ERRORE:", the
// transfer completed, it has neither "<H" nor "<h" and it holds no
// "ERRORE nel collegamento." (exact case); an empty reply is accepted. A
// reply not accepted is reported without looking at the response code: the
// server-error message and page for an HTML page, else the refused-reply
// message quoting it. An accepted reply is written by
// SalvaContenitoreScarico (title "Scarico Pratica"): a container cut off in
// transit writes no file at all. The normal pointer is restored once the
// reply is in.
// `statoLinea`, when given, is told "Elaborazione dati scaricati in corso
// ..." before the container is written and "Elaborazione dati scaricati
// completata." once it is.
EsitoScaricoPratica ScaricaPratica(FinestraServizi& finestra, const ServizioCentrale& servizio, const QString& anno,
                                   const QString& pratica, const std::function<void(const QString&)>& statoLinea = {});

// The check before a transmission or an auditor request: the dossier of the
// working context (g_NumPratica, g_AnnGest) downloaded with the test switch
// given (the main menu: the "TEST" variant; the final-report window: the
// test-database choice, whose test twin goes through the production
// bridge), then kl_oper.txt, kl_compo.txt, kl_corsi.txt,
// kl_AziendeCorsi.txt and kl_ribaltAPP.txt removed from the program folder
// (also when they were there before), so that only kl_spese.txt (and
// kl_CodiceCUP.txt) is left for the expense check and the next start finds
// no dossier to load. True when the dossier came down and was written;
// False after a message. The busy pointer is shown during the call.
bool ScaricaDatiPratiche(FinestraServizi& finestra, InterruttoreTest test = InterruttoreTest::VarianteTEST);
