#pragma once

#include <QString>

class FinestraSblocco;

// Sending an unlock request of a type ("CO", "RE" or "RC") with the
// motivation typed in its group's box.

// The request command: "RE" and "RC" are refused under a directive that is
// not self-certified (g_Autocertificato "N"; title "Solo dati
// Consuntivo."); a motivation of blanks only gives "E' necessario inserire
// la motivazione." and False, so that the window puts the focus on its
// box. Otherwise the motivation, without blanks at its ends and with every
// "ERRORE:" (any case) written "ERRORE-", is sent by InviaRichiestaSblocco
// once the user confirms ("Conferma invio richiesta.", Yes and No). True in
// every case but the missing motivation.
bool RichiediSblocco(FinestraSblocco& finestra, const QString& tipo, const QString& motivazione);

// The request flow, every outcome shown to the user:
//  1. the question "Attivazione collegamento con Internet." (OK, Cancel);
//  2. the motivation prepared for the service (PreparaMotivazione);
//  3. the version check (the menu's wording);
//  4. the central record read;
//  5. no central request: a new one written (INSERT, state "1"), read back
//     and recorded locally;
//  6-8. an open central request ("1", "2"): no new request; the local
//     table is aligned with it;
//  9. a closed one ("3", "4", "5"): refused when it is dated the central
//     side's today, else a new request as in step 5;
// 10. any other state: the window refreshed.
// After every alignment that succeeds the window is refreshed.
void InviaRichiestaSblocco(FinestraSblocco& finestra, const QString& tipo, const QString& motivazione);
