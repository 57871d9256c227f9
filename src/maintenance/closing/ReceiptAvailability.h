#pragma once

#include <functional>

#include <QString>

// The finishing steps of the receipts database (g_dbVX7310, open) after a
// closing declaration's receipts and shares were reloaded.

// How the finishing steps of a download share their writes. `Separate`:
// each step writes every row it changes. `InTheAvailabilityPass`: the
// receipts the availability pass rewrites anyway (marked "X"/99, not a
// credit note) take their indirect-cost flag and lose their mark in that
// same write, so each is written once instead of three times; the flag's
// and the mark's statements change only the other rows. A driver passes it
// to the flag and to the availability pass, then runs the mark removal as
// always: the rows left are the same. It is taken only when those two
// writes can fail on nothing but the database file itself (the flag and
// mark columns of the expected kinds and sizes, in no index); otherwise the
// steps run separately, each meeting its own failures.
enum class FineRicevute { Separate, InTheAvailabilityPass };

namespace kl {
class Database;
}

// Whether the flag "S" and the cleared mark "Z"/0 can be written into a
// receipt without any field rule or key to meet: each column of a kind and
// size that takes its value, none in an index.
bool ScrittureFinaliSenzaRegole(kl::Database& db);

// CostoIndirettoFunzionamento "S" on every receipt of the whole database
// that has a CIF share (GiustifSede). True when the statement ran; an error
// gives False silently. `lasciaGliS`: the receipts whose flag the engine
// compares equal to "S" are left as they are; only for a caller that knows
// each of them holds exactly the text "S" (the receipts loader's
// `costiScritti`), so that writing it again would change nothing.
bool AggiornaCostoIndirettoFunzionamento(FineRicevute fine = FineRicevute::Separate, bool lasciaGliS = false);

// For every receipt marked "X"/99 that is not a credit note (type 4; an
// empty type is not taken either): the amount still available = its total
// less its quote shares (GiustifCorsi) less the credit notes referring to
// it (tax code, date and number), not bounded; in lire x 1936.27 rounded
// to a whole lira, a half to even. One transaction: an error undoes every
// row, shows "number - description" (no title; when the command line is
// "DEBUG" "Resume" offers the whole recalculation again) and gives False.
// `nessunaSelezionata`: the caller knows that no receipt is marked and not
// a credit note (the receipts loader's `nessunaDaRicalcolare`): the pass
// would write nothing and meet no value of its own, so it is not run and
// gives True.
bool RicalcolaDisponibilitaX99(FineRicevute fine = FineRicevute::Separate, bool nessunaSelezionata = false);

// Every mark "X"/99 becomes "Z"/0 (the dossier is not used to restrict it).
// One statement; an error shows "Errore in RimuoviRiferimentoX99" (no
// title) and gives False, nothing changed.
bool RimuoviRiferimentoX99(const QString& NumPratica);

// VerificaAggiornaGiust000000 for the year of every collective CIF receipt,
// in ascending order of year, `dopoOgniAnno` after each (a run outside a
// transaction has then committed that year). Errors reach the caller.
void AllineaGiustificativiCIF(const std::function<void()>& dopoOgniAnno = {});
