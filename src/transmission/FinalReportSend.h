#pragma once

#include <QString>

class FinestraInvio;

// The final report's send sequence after the address check, run by the
// final-report send window with its transfer object, for the kind in
// g_TipoInvioRend:
//  - "Dati Consuntivo e Riconosciuto": the consuntivo file (40, "senza
//    qqpp") and the riconosciuto file (60, "con qqpp");
//  - "R1 Senza Autocertificazione", "Solo Dati Consuntivo": the consuntivo
//    file only (40, "con qqpp");
//  - any other value: no file (the dossier's state is still read).
// In order: the apprenticeship check when due, the operator-code check
// (production service, refusal on one line), the version check, the files
// written under the receipts database's hold, the dossier's state on the
// central server (0 stops with "Controllo invio dati"; 60 holds every file
// back), then each file uploaded, marked and registered ("R1_40" / "R1_60",
// not when the command line is exactly "DEBUG"), the 2-second pause
// between the two, and the closing message.
//
// The marks of each kind: after the consuntivo's upload, "Solo Dati
// Consuntivo" SegnaConsuntivoTrasmesso, "R1 Senza Autocertificazione"
// SegnaRendicontoTrasmesso then SegnaGiustificativiTrasmessiR1; after the
// riconosciuto's, SegnaRendicontoTrasmesso then
// SegnaGiustificativiTrasmessiR1. A local mark that fails counts as a
// failed send of that file: nothing further is marked or registered for it.
//
// Only a complete file is sent: one that its writer did not finish, or that
// lacks the trailer record, gets "Anomalie nella trasmissione" and the
// sequence stops with nothing uploaded, marked or registered.
enum class EsitoInvioRendiconto {
    Fermato,    // stopped with the window left open (Cmd_Send stays disabled)
    Rifiutato,  // operator or version refused: the permission flags are false, the window closes
    Concluso,   // the closing message has been shown: the window closes
};
EsitoInvioRendiconto InviaRendiconto(FinestraInvio& finestra, const QString& Email);

// True when the final-report file of the program folder ends with the
// trailer record; a missing file gives False.
bool FileR1Completo(const QString& nome);

// "Il file contenente i dati del modello R1:" ... "è incompleto. ..."
// (exclamation icon, title "Anomalie nella trasmissione") for the file of
// the program folder, and the normal pointer.
void AvvisoFileR1Incompleto(const QString& nome);

// Waits the seconds on the program's clock without serving window events.
void AttendiSecondi(int secondi);
