#pragma once

#include <QStringList>

#include <functional>

// The main menu's download command ("Scarica pratica da Internet / Aggiorna
// Base Dati"). A dossier or decoding-table download only leaves files in
// the program folder; the next start loads them.

// The files a dossier download leaves, and those of a decoding-table
// download.
QStringList FilePraticaScaricata();
QStringList FileTabelleScaricate();

// The steps of the command that other windows and routines perform.
struct PassiScarico {
    // The central version check: True when this version may be used (it
    // shows its own messages).
    std::function<bool()> controllaVersione;
    // The download dialog, shown modally; it sets g_SceltaScarico.
    std::function<void()> scegliScarico;
    // The dossier-list window and the decoding-table window, modal; the
    // latter true when its download was received and saved.
    std::function<void()> listaPratiche;
    std::function<bool()> tabelleDecodifica;
    // The closing-declaration download.
    std::function<void()> scaricaChiusura;
};

// The command, in this order: the connection reminder (title "Scarico
// Dati", OK and Cancel; anything but OK ends it), the notice of the version
// check, the version check (False ends it), the dialog (g_SceltaScarico
// emptied first), then by the choice: "PRATICA" sets g_FormChiamante to
// "FrmListPrat_Aggiornamento", shows the dossier list and checks the dossier
// files; "TABELLE" shows the decoding-table window and checks the decoding
// files, and a download received that left none (the central services had
// no table to update) is told: "Le tabelle di decodifica sono già
// aggiornate." (information icon, title "Scarico Tabelle di Decodifica"); "DPS99" runs the closing-declaration
// download; anything else ends.
void ComandoScarica(const PassiScarico& passi);

// When at least one of `file` (names in the program folder) is present:
// "Per completare l'acquisizione è necessario riavviare l'applicativo."
// (title "Attenzione") and the program ends at once (EndProgram), without
// the exit copy. Otherwise nothing.
void RiavviaSeScaricato(const QStringList& file);
