#pragma once

#include <QString>

class FinestraServizi;

// The version check with the central service VERSIONE (direct, production
// key in every run mode, query "applicativo=KL5500&anno=2001"), made with
// the window's transfer object and state. Tells the user the outcome in
// every case (title "Controllo Versione"): True when the running version
// may be used (it is the latest, or not older than the lowest accepted),
// False when it is too old, when the reply is empty ("A causa di un errore
// nella risposta del server non è possibile stabilire se questa versione è
// aggiornata.", title "KL5500 - Controllo Versione") and after the standard
// failure report of a reply not accepted (one with "ERRORE:", a failed
// transfer, or a server's page with "<H" or "<h" anywhere).
//
// The versions are compared as texts, character by character (so 2.10.0
// sorts before 2.9.0): the reply's field 1 is the lowest accepted, field 2
// the latest, read with EstraiCampoN and "#".
//
// Before a transmission (ScopoVersione::Trasmissione) the check speaks of
// the transmission and reads the reply's state letter (field 3) first:
// "S", the version is no longer managed ("Il presente applicativo ( x ) non
// è più gestito dalla Regione." ..., exclamation icon), False; "A", field 4
// shown as it is (critical icon, title "Trasmissione"), False; "M", field 4
// shown (information icon, title "Trasmissione"), then the versions are
// compared. Below field 1: "... non è autorizzata a trasmettere." ...,
// False; below field 2: "... non è la più recente." ... "La trasmissione
// avverrà comunque.", True; otherwise True with no message. An empty reply
// there says "Errore in risposta del server. La risposta non contiene
// alcuna informazione. Impossibile effettuare la trasmissione. ...".
enum class ScopoVersione { Menu, Trasmissione };
bool ControllaVersioneApplicativo(FinestraServizi& finestra, ScopoVersione scopo = ScopoVersione::Menu);

// The running program's version as the check sends and compares it:
// "major.minor.revision" without leading zeros.
QString TestoVersioneApplicativo();
