#pragma once

#include "core/RecordLayout.h"

#include <QString>

class AttesaScarico;
struct CanaleScarico;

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

// The same through a channel (ClosingFiles.h) whose panel is used and whose
// failure text gets the loader's name, " - ", the number and the
// description of the error that ended the load; the lines are read as the
// closing declaration's (PerOgniRecordScarico, CampoScarico) whatever the
// channel's reader.
bool CaricaAttivitaDPS(const QString& nomeFile, const QString& tabellaSpese, const QString& tabellaSede,
                       const CanaleScarico& canale);
bool CaricaAziendaDPS(const QString& nomeFile, const QString& nomeTabella, const CanaleScarico& canale);
bool CaricaSpesaDPS(const QString& nomeFile, const QString& nomeTabella, const CanaleScarico& canale);

// True when Corsi of g_dbKL5500 has no activity with that id.
bool AttivitaNonPresente(qint32 IdAttivita);

// The layouts of the closing declaration's local files (core/RecordLayout.h):
// field k carries the column at entry k - 1 of the period-99 rows. The
// loaders read the files by these entries, and whatever writes them writes
// them by the same.
namespace chiusura::tracciato {

// PROVVI_ATTIVITA.txt: an activity's row of Spese_Sostenute and of
// Spese_Sostenute_SEDEGIUST (the receipts office's telephone is the
// prefix of field 19 followed by the number of field 20); the expense in
// euro.
inline constexpr auto kAttivita = kl::layout::tracciato<23>({{2, u"IdAttivita"},
                                                             {11, u"Allievi_Maschi"},
                                                             {12, u"Allievi_Femmine"},
                                                             {13, u"Euro"},
                                                             {16, u"CodComSedeGiust"},
                                                             {17, u"CAPSedeGiust"},
                                                             {18, u"IndirSedeGiust"},
                                                             {19, u"PrefSedeGiust"},
                                                             {20, u"TelSedeGiust"},
                                                             {23, u"AnnoSolare"}});

// PROVVI_AZIENDA.txt: a client company's row of AziendeCorsiDichiarazioni,
// amounts in euro.
inline constexpr auto kAzienda = kl::layout::tracciato<11>({{2, u"IdAttivita"},
                                                            {3, u"AnnoSolare"},
                                                            {5, u"AzIpAddress"},
                                                            {6, u"AzCodice"},
                                                            {7, u"AzCompSubCodice"},
                                                            {8, u"NumAllievi"},
                                                            {9, u"ContribPubblico"},
                                                            {10, u"ContribPrivato"},
                                                            {11, u"CostoTotale"}});

// PROVVI_SPESA.txt: a spending item's row of Val_Att_e_Ore.
inline constexpr auto kSpesa = kl::layout::tracciato<12>(
    {{2, u"IdAttivita"}, {4, u"Cod_Gruppo"}, {5, u"Cod_Spesa"}, {6, u"Ore"}, {7, u"Val_Att"}, {12, u"AnnoSolare"}});

}  // namespace chiusura::tracciato
