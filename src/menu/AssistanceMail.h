#pragma once

#include "menu/AssistanceRequest.h"

#include <QString>

// What the assistance mail window (frmEmail) and the assistance request
// share: the sender kept in the settings store and the subject.

// The sender: settings store, application "FP", section "KL5500", key
// "E-Mail"; "Indirizzo e-mail..." when absent.
QString MittenteAssistenza();
void SalvaMittenteAssistenza(const QString& indirizzo);

// "KL5500 (ver. <major>.<minor>.<revision>)" of the running program.
QString OggettoAssistenza();

// The summary shown in the mail window: "RICHIESTA ASSISTENZA", the
// operator (group " - " code, four blanks, name), "Sistema Operativo: " with
// the system and browser descriptions on the lines below, and "Stato della
// Memoria:" with the memory description; an empty line between the parts,
// lines ended by CR LF.
QString TestoMessaggioAssistenza(const DescrizionePostazione& postazione);
