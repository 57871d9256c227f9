#pragma once

#include <QString>

class AttesaScarico;

// The loaders of a downloaded closing declaration into the local database
// (g_dbKL5500): each appends the period-99 rows of one file of the program
// folder, in one transaction. True when the file was loaded (an empty file
// too, adding nothing); False after any error (missing file, a value a
// column refuses, a field 2 that is not a whole number), with the database
// as it was. In the "DEBUG" run mode a record that fails offers "RESUME"
// and is tried again (the company loader: at once, its empty field 8 made
// "0").

// PROVVI_ATTIVITA.txt: one row of each table per activity present in Corsi
// (others skipped): trainees, expenses in euro and lire, the receipts
// office (its telephone prefix and number joined), the calendar year.
bool CaricaAttivitaDPS(const QString& nomeFile, const QString& tabellaSpese, const QString& tabellaSede,
                       AttesaScarico* attesa = nullptr);

// PROVVI_AZIENDA.txt: one row per client company (no activity check); an
// empty field 8 is 0 trainees, an empty amount keeps the column's default.
bool CaricaAziendaDPS(const QString& nomeFile, const QString& nomeTabella, AttesaScarico* attesa = nullptr);

// PROVVI_SPESA.txt: one row per spending item of an activity present in
// Corsi (others skipped).
bool CaricaSpesaDPS(const QString& nomeFile, const QString& nomeTabella, AttesaScarico* attesa = nullptr);

// True when Corsi of g_dbKL5500 has no activity with that id.
bool AttivitaNonPresente(qint32 IdAttivita);
