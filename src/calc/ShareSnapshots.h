#pragma once

#include <QtGlobal>

// Snapshots of the maturato vectors in tables of KL5500.mdb, for looking at
// a calculation afterwards; nothing in the program reads them. Each table is
// created on first use with the types of the AziendeCorsiDichiarazioni
// columns it is made from (Long, Text, Double), emptied, and filled with
// rows 1 to n of its vector (Posizione = the row's position, AzIpAddress
// the text "PROD"). Every step, every column of every row included, runs
// on its own: a failure is skipped silently and never reaches the caller.

// VettQuoteCommittentiCoeff into FotoVettQuoteCommittentiPOST (26 columns),
// then the message "TABELLA FotoVettQuoteCommittentiPOST caricata." (OK, no
// icon, the program's title), shown even when steps failed.
void CaricaFotoVettQuotePOST(quint8 righe);

// VettQuoteCommittenti into FotoVettQuoteCommittentiPRE (the first 23
// columns); no message.
void CaricaFotoVettQuotePRE(quint8 righe);
