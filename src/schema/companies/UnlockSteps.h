#pragma once

// Upgrade steps of the unlock-request tables, on g_dbKL5500. Steps of the
// second kind: the driver calls a creation step only when its own check
// finds the table missing, and a fill step only right after that creation
// returned true. Each traps every error, shows nothing and returns false;
// the driver shows its message.
//
// A decoding table and its fixed rows make one unit: when the fill fails,
// its rows are rolled back and the table it was given, still empty, is
// removed again, so the next start finds it missing and repeats both steps
// instead of keeping an empty decoding table for good.

bool Crea_SbloccoPratica();
bool Crea_SbloccoTipologia();
// Writes "RE", "RC", "CO" into an empty SbloccoTipologia; a table holding
// any row is left as it is.
bool Carica_SbloccoTipologia();
bool Crea_SbloccoStato();
// Writes "1" to "5" into an empty SbloccoStato; a table holding any row is
// left as it is.
bool Carica_SbloccoStato();
bool Crea_SbloccoDaApplicare();
