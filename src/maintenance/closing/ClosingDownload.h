#pragma once

#include "maintenance/closing/DownloadRestore.h"

#include <QString>

class FinestraServizi;

// The copies of both databases made by a run of the closing declaration's
// download: kept by the main menu after the run, reset by the next one.
using CopieScaricoChiusura = CopieScarico;

// The closing declaration (period 99) of g_NumPratica downloaded back from
// the central archives into both databases. The window lends its transfer
// state and wait panel (`finestra`) and keeps the copies (`copie`).
//
// Refuses, changing nothing, when the directive has no closing obligation,
// the closing was transmitted from here, the archives do not hold it, the
// check request fails, the control file is incomplete, the user does not
// confirm or someone else uses the receipts database. Then holds the
// receipts database exclusively (CopieScarico::tenuta) until the run ends
// or both files are back, copies both databases, downloads the six files,
// reloads the receipts database (receipts, quote shares, CIF shares,
// availability, mark, collective CIF receipts) and the local one (period-99
// rows), records the closing as printed and transmitted, recomputes the
// maturati and archives the files
// in "scaricoDPS99" as ".car". Any failure after the copies puts both
// databases back from them (and the files go there as ".bad" when a
// loading step failed).
void ScaricaDPSChiusura(FinestraServizi& finestra, CopieScaricoChiusura& copie);
