#pragma once

#include "platform/db/RepeatedInsert.h"

#include <QtGlobal>

class FontiPrivatePratica;
class ParzialiChiusura;

// The rows of TblMaturati that a rebuild of many activities writes, each
// stored or skipped as its INSERT with the values written into the text,
// through one prepared statement (kl::RepeatedInsert). On the open main
// database.
class RigheMacrovoci {
public:
    RigheMacrovoci();
    // The activity's row of a macro-item, the amount as its text
    // (centesimiSql).
    void inserisci(qint32 idAttivita, qint32 codGruppoM, qint32 codSpesaM, const QString& totSpesa);

private:
    kl::RepeatedInsert righe_;
};

// Rebuilds TblMaturati for one activity from what TblMaturatiParziali holds
// for it (the caller loads it first): the activity's rows are deleted, then
// one row per macro-item (Cod_Gruppo_M, Cod_Spesa_M) with the sum of its
// partial amounts stored to two decimals (arrotondaImporto: 100.004 +
// 50.003 gives 150.01, an exact 1.125 gives 1.12). When the activity has
// private funding groups (AttivitaConFontiPrivate), its private contribution
// (CalcolaContrPrivato580) is written into Spese_Sostenute.ContribPrivatoEuro
// of every closing row (Quadrimestre 99); when it cannot be computed the
// rebuild fails as below.
//
// The whole rebuild, private contribution included, is one transaction. A
// failure shows "Errore in CaricaMacrovoci580 <description>" (critical,
// "ERRORE") and rolls the rebuild back, so the tables stay as they were; in
// the "DEBUG" run mode the user may retry it, a bounded number of times.
// True when the rebuild was made, false after such a failure.
// With `righe` the rows are written through it (a caller rebuilding many
// activities keeps one for all of them). With `fonti` (made for the
// activity's dossier and kept for all its activities) the private-funding
// questions are answered from the dossier's rows it reads once. With
// `parziali` holding the activity's partial rows in memory the sums come
// from them instead of the table.
bool CaricaMacrovoci580(qint32 IdAttivita, RigheMacrovoci* righe = nullptr, FontiPrivatePratica* fonti = nullptr,
                        const ParzialiChiusura* parziali = nullptr);

// True when the activity has an approved item (any stage) in a group whose
// Concorre_Fonti is "S"; false under directive 4 of 2013 without reading.
// It first resets group 10 to a public group (AzzeraFontiPrivateGruppo10),
// whatever the answer. Errors reach the caller. With `fonti` the answer
// comes from the dossier's rows, read after the reset.
bool AttivitaConFontiPrivate(qint32 IdAttivita, FontiPrivatePratica* fonti = nullptr);

// Sets Centri_di_Costo.Concorre_Fonti to "N" for spending group 10. The
// table has no directive key: the change holds for every dossier. Errors
// reach the caller.
void AzzeraFontiPrivateGruppo10();
