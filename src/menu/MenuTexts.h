#pragma once

#include <QString>

// The main menu's caption: "DICHIARAZIONE DI SPESA e RENDICONTO   -   " and
// g_Versione, then " modalità " and g_ModoEsecuzione when a run mode is
// set, then "   -   (KL5500)".
QString TitoloMenu();

// The note shown after a program upgrade. With dossiers to download again:
// "Aggiornamento dell'applicativo alla <g_Versione>." followed by the three
// lines of the note; otherwise "... completato con successo." and the same
// lines.
QString NotaAggiornamento(bool riscaricoNecessario);

// The message of a failed transfer of the menu's transfer object: the code
// and text, with the certificate lines for 12045 (naming the secure upload
// host in capitals) and the proxy line for 12007.
QString MessaggioErroreTrasmissione(int codice, const QString& testo, const QString& hostSicuro);

// The host of the secure upload server as the certificate message names
// it: the host part of KL5500.ini's HOSTUPLOAD (section "CONNESSIONE")
// when it is a URL, else the value as it stands.
QString HostUploadSicuro();
