#pragma once

class FinestraServizi;

// Asks the central service CTRLCAMBIOCODICE (direct; test-database choice
// when the command line is exactly "DEBUG") whether the current dossier
// still belongs to the operator: query gruppo = g_GrupOpe, codice =
// g_Operatore, pratica = g_NumPratica. True when the accepted reply holds
// "OK" (exact case, anywhere). False, after telling the user why (title
// "KL5500 - Controllo Cambio Codice Operatore", critical icon), for an
// empty reply, for an accepted reply without "OK" (assigned to another
// operator), and after the standard failure report of a reply not
// accepted (with "ERRORE:", a failed transfer, or a server's page with
// "<H" or "<h" anywhere: a page that says "OK" is no answer).
//
// Options of the callers:
//  - rifiutoSuTreRighe: the refusal of another operator laid out on three
//    lines ("La pratica selezionata risulta essere stata assegnata ad un
//    altro operatore.", "Impossibile effettuare la trasmissione.",
//    "Contattare il servizio di assistenza V.M.T. riportando questo
//    messaggio."), as some windows show it; otherwise on one;
//  - sempreProduzione: the production key in every run mode (the
//    final-report send window never offers the test-database choice).
struct OpzioniCambioCodice {
    bool rifiutoSuTreRighe = false;
    bool sempreProduzione = false;
};
bool ControllaCambioCodiceOperatore(FinestraServizi& finestra, const OpzioniCambioCodice& opzioni = {});
