#pragma once

#include <QString>

#include <array>

class FinestraServizi;

// The fields of one reply record as the print-and-send window keeps them:
// entry k holds field k + 1 of the last record split.
using CampiRisposta = std::array<QString, 51>;

// Splits a reply record into `campi` as ScomponiRecord does into the shared
// array (the entries emptied first, the first character skipped, fields
// between "#" separated by three characters). A record of more than 51
// fields (empty ones included) raises AppError 9, a last field without its
// closing "#" AppError 5; the caller's handling decides what that means.
void ScomponiRecordRisposta(CampiRisposta& campi, const QString& record);

// May the final report's data still be sent? Asks the dossier's stage on
// the central archives (field 5 of the DATASISTEMA record, the request of
// RichiestaDataSistema, with the wait panel shown meanwhile and hidden on
// every way out). True when the stage is below the threshold: 60 for a
// self-certified directive (g_Autocertificato "S"), else 40.
//
// False, after a message:
//  - a reply not accepted (refused, a server page, a failed transfer):
//    "Verifica non effettuabile" ("Si è verificato un errore in fase di
//    scarico dei dati.", "E' possibile ritentare l'operazione.", ...);
//  - a reply (its CR LF pairs removed) without "#": the same title, second
//    line "E' possibile uscire e ritentare l'operazione.";
//  - a stage at or above the threshold: "Controllo dati in centrale."
//    (information icon), then RendicontoTrasmesso set on every Corsi row of
//    g_NumPratica; g_RendicontoTrasmesso is left as it was;
//  - a failure of its own (a record that does not split, a fifth field
//    missing or not a whole number, the settings, the update): "Errore in
//    ConsentiInvioRendiconto" with the error's number and description. With
//    the command line exactly "DEBUG" the failing step runs again (a bounded
//    number of times).
// A value that would change the request is refused before posting, with
// the protocol's message. With the command line exactly "DEBUG" the user
// may force another reply in an input box before it is read.
bool ConsentiInvioRendiconto(FinestraServizi& finestra, CampiRisposta& campi);
