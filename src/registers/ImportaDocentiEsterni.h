#pragma once

#include <QString>

#include <functional>

// The import of teachers from the database of the earlier teacher
// procedure into DocentiAnagrafica: matched by tax code, new ones added,
// present ones left alone or overwritten.

struct ConteggiImportazioneDocenti {
    int importati = 0;
    int sovrascritti = 0;
    int scartati = 0;
};

// The outcome: the counts, or that the source holds no teacher to import
// (no table "DocentiAnagrafica", letter case significant, or an empty one).
struct EsitoImportazioneDocenti {
    bool nessunDocente = false;
    ConteggiImportazioneDocenti conteggi;
};

// Imports the source file's teachers, all of them or none (one
// transaction): the mapped columns copied unchanged (Null included), the
// telephone prefix joined to the number in TelRes and PrefRes left empty.
// A source row without a tax code is discarded. `avanzamento` gets the rows
// done and their total after each row. The source that cannot be opened,
// or lacks a mapped column, raises its AppError before anything is
// written.
EsitoImportazioneDocenti ImportaDocentiEsterni(const QString& percorso, bool sovrascrivi,
                                               const std::function<void(int fatte, int totale)>& avanzamento = {});

// The closing message's text for the counts.
QString MessaggioImportazioneDocenti(const QString& percorso, const ConteggiImportazioneDocenti& conteggi);
