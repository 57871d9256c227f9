#pragma once

#include <QString>

// The reload of the approved expenses a download delivers (kl_spese.txt of
// the program folder) and their comparison with Corsi_Spese_Approvate of
// KL5500.mdb, on g_dbKL5500.

// kl_spese.txt into the work table TempSpeseNew (the columns of
// Corsi_Spese_Approvate, created when missing, emptied first): one row per
// activity, group, item and stage (fields 1 to 4, a repeated key overwrites
// the earlier line), amounts of fields 6 and 8 by the downloaded currency
// rule (field 10); an empty file loads nothing and succeeds; the file is
// copied to car\kl_speseCTRL.txt. One transaction. Messages as
// ricarica_scarico::caricaTabellaTemporanea: the loader's failure titled
// "Caricamento spese su tabella temporanea", a step's failure titled
// "CaricaTempSpeseNew"; no retry. Corsi_Spese_Approvate is not changed.
bool CaricaTempSpeseNew();

// The file loader alone: errors reach the caller.
void AggSpeseTempNew(const QString& nomeFile, const QString& nomeTabella);

// The approved expenses of the dossier (its courses' rows of
// Corsi_Spese_Approvate, once per stage) that TempSpeseNew does not hold by
// IdAttivita, Cod_Gruppo and Cod_Spesa: "IdCorso - GruppoSpesa -
// CodiceSpesa", CR LF, then "<id> - <group> - <item> - " lines each ended by
// CR LF, also written to VariazioniSpese.txt; the empty text when none. On
// an error: its message titled "routine EsisteSpesaNonPiuPrevista" and
// "Anomalia durante il controllo".
QString EsisteSpesaNonPiuPrevista(const QString& NumPratica);

// Deletes, in one transaction, every approved expense of the dossier that
// TempSpeseNew does not hold (all its stages) and, when there is one, every
// row of Val_Att_e_Ore, Spese_Sostenute, Spese_Sostenute_SEDEGIUST and
// AziendeCorsiDichiarazioni of the dossier's activities. True when done; on
// an error nothing is deleted, "cancellazione spesa: " with the error's
// number and description is shown, and the result is false.
bool CancellaSpeseNonPiuPreviste(const QString& NumPratica);

// Before a transmission, on the current dossier g_NumPratica: CaricaTempSpeseNew,
// then EsisteSpesaNonPiuPrevista, but only after a load that succeeded (a
// failed load would list every expense as vanished), then kl_spese.txt is
// deleted when present. True only when the load succeeded and no approved
// expense vanished. A file that cannot be deleted raises.
bool AggiornaSpeseDaScarico();
