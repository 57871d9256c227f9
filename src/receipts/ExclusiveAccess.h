#pragma once

// The exclusive-access probe run before an operation that changes or copies
// the receipts database: closes g_cnVX7310 when open and opens it again
// exclusively ("ESCLUSIVO"). True on success, the connection left open.
// When it cannot be opened so (another user, or any other error) it shows,
// in the run mode "DEBUG" (g_ModoEsecuzione) first "Errore <number>" CR LF
// <description>, then always "Attenzione: altri utenti sono connessi alla
// base dati di VX7310." and the two lines that follow (information icon,
// title "VX7310 - Elaborazione Dati."), and gives False.
bool VerificaAperturaDB();
