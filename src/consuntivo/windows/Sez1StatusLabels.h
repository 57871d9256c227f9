#pragma once

#include "consuntivo/Sez1Closing.h"

#include <QString>

class QLabel;

namespace kl {
class Recordset;
}

// Labels the section-1 windows write: their statement totals and the
// selector's state line.

// A total written on its label in the label's format: lire as whole
// numbers ("###,###,###,##0"), euro with cents ("###,###,##0.00"), with
// thousands separators; a text already so written stays as it is, one that
// is no number is left as written.
void ScriviTotaleSez1(QLabel* etichetta, const QString& testo, bool lire);

// A euro total on its two labels: the lire (x 1936.27 to the whole lira,
// halves to even) and the euro, each in its format. The lire total comes
// from the euro one, never from the lire amounts.
void ScriviTotaliSez1(QLabel* lire, QLabel* euro, double totaleEuro);

// The activity's state on the section-1 selector's lblRendicontato (the
// selector created when it is not loaded): text and colour.
void MostraStatoSelettoreSez1(const StatoChiusuraSez1& stato);

// The closing of a section-1 window: the mode's work tables emptied, the
// selector's state line written from the course row `corso` (an activity
// withdrawn judged as `ritirataDallOperatore` says), the row closed. A row
// never opened or not found (the first activation stopped before it)
// leaves the selector's line as it was.
void ChiudiSez1(kl::Recordset* corso, bool riconosciuto, bool ritirataDallOperatore = false);

// The closing of a section-1 window in the section's mode (g_ModoSezione
// "CONSUNTIVO" or "RICONOSCIUTO"; in any other, nothing is closed).
void ChiudiSez1PerModo(kl::Recordset* corso, bool ritirataDallOperatore = false);
