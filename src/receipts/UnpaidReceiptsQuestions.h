#pragma once

#include <QString>

// What the user is told and asked before the quote shares of unpaid
// receipts are removed, the same before the consuntivo and the R/1 are
// printed definitively; each caller says its own refusal and handles the
// receipts database its own way.

// Writes the listing (ElencaGiustificativiNonQuietanzati) followed by CR LF
// to "GiustificativiNonQuietanzati" + the dossier number with its "\" and
// "/" made "-" + ".txt" in the program folder, replacing the file whole;
// returns its full path.
QString ScriviElencoNonQuietanzati(const QString& elenco);

// The two questions on the removal, the first naming the listing file
// ("Giustificativi non quietanzati.", then "Conferma cancellazione"): True
// when both are answered Yes.
bool CancellazioneNonQuietanzatiConfermata(const QString& file);

// After the removal: "Porcedere con la stampa/trasmissione?" (title
// "Conferma stampa/trasmissione"); True for Yes.
bool StampaDopoRimozioneConfermata();
