#pragma once

#include <QString>

class FinestraServizi;

// Under which management year the central archives now hold the working
// dossier of the apprenticeship directive: some dossiers of directive 13,
// management year 2005, were moved there to 2007 with new activity numbers
// and must be downloaded again before they are printed definitively or
// transmitted.

// The question is due: directive 13 (g_CodDiret) and management year
// g_AnnGest, read as a number, 2005.
bool VerificaAnnoApprendistatoDovuta();

// The service RIBALTAPP (direct, production key in every run mode, as the
// final-report window's download asks it too), query
// "v_pratica=" g_NumPratica. Returns field 2 of an accepted reply as it
// stands (EstraiCampoN with "#": "2005", "2007" or whatever the service
// wrote, blanks kept), else "0": an empty reply shows "Errore in risposta
// del server. La risposta non contiene alcuna informazione. Non è possibile
// stabilire se la pratica debba essere aggiornata. Contattare il servizio
// di assistenza V.M.T. riportando questo messaggio." (title "KL5500 -
// Verifica Anno Gestione Apprendistato", critical icon); a reply with
// "ERRORE:" (any case), a server's page ("<H"/"<h") or a failed transfer
// gets the protocol's failure report. Settings and transfer errors reach
// the caller.
QString VerificaAnnoGestioneApprendistato(FinestraServizi& finestra);

// The check as a transmission (or the save of its files) runs it once it is
// due: the notice "La pratica selezionata appartiene alla Direttiva
// Apprendistato. ..." (title "Controllo variazione P.O.R."), then the
// question. True for "2005"; for "2007" the message "Pratica da
// aggiornare", for any other answer "Controllo non effettuato.", and False:
// the caller stops.
bool AnnoApprendistatoConfermato(FinestraServizi& finestra);

// The check as the auditor request and the R/1's definitive print run it
// once it is due: the notice (title "Controllo variazione anno gestione
// apprendistato ", the trailing blank kept), the question and, in the
// "DEBUG" run mode, the offer to force "2007" (title "Forzatura dati").
// True for "2005"; for "2007" the box "Pratica da aggiornare", whose third
// line `rigaRiscarico` each caller words its own way, for any other answer
// "Controllo non effettuato.", and False: the caller stops.
bool AnnoApprendistatoVerificato(FinestraServizi& finestra, const QString& rigaRiscarico);
