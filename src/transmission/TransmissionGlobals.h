#pragma once

#include <QString>

// State of the transmission files, kept between calls as the writers and
// the transmission windows expect it.

// The declaration file as it is uploaded: its name and CR LF, then every
// line of the file with its CR LF. Restarted by CreaFileDPS.
extern QString g_TestoTrasmissione;
// Name of the final-report file being written.
extern QString g_NomeFileR1;
// g_FileDPS, the name of the transmission file being sent: core/Globals.h.
// Installation number as the file naming set it ("0007" for the declaration
// file).
extern QString g_NumInstall;
// The training body's accounting regime, read just before the receipt
// records.
extern QString g_RegimeContabile;
// "1" once a declaration file has been named in this run, empty before.
extern QString g_ProgressivoInvioDPS;
// The declaration date confirmed by the transmission window (short-date
// text), empty when none.
extern QString g_DataDichiarazione;
// Who showed the e-mail confirmation window: "Trasmis" (the declaration
// file) or "TrasmissioneSuFloppy" (the two final-report files).
extern QString g_ChiamanteIndMail;
// What the final-report send window is to send: "Dati Consuntivo e
// Riconosciuto", "R1 Senza Autocertificazione" or "Solo Dati Consuntivo";
// set by its opener before showing it (any other value sends nothing).
extern QString g_TipoInvioRend;
// Set by the R/1 print control before it opens the final report's
// transmission window: true when the dossier's state on the central server
// allows a new send of the final report.
extern bool g_InvioDaStTrasm;
