#pragma once

#include <QStringList>

namespace kl {
class Database;
}

// The steps of the recognised-amount import that work on the two work
// tables and write the shares (RecognisedAmountRows.h). Amounts are
// compared to the cent, each rounded half to even, never as exact doubles.
// Errors reach the caller.

// The workbook rows whose recognised amount exceeds their share, described
// for the user (share key, receipt, activity, partner's tax code and the two
// amounts), and removed from QQPPimportazione so that their shares keep
// their recognised amount.
QStringList RimuoviRiconosciutiOltreQuota(kl::Database& vx7310);

// Gives each row of QQPPimportazione the activity of the QQPPestrazione row
// with the same DenCorso, ProgrAttivita, QuotaParteEuro, ProgrGiustificativo,
// CodSottoVoceSpesa, CodVoceSpesa and Descr (an empty text and Null taken as
// the same). Returns the rows, other than the CIF ones ("000000"), that found
// no partner, described for the user; they change nothing.
QStringList AbbinaQuoteParte(kl::Database& vx7310);

// RiconosciutoQuotaParte of every GiustifCorsi row with the ProgrGiustificativo,
// CodSottoVoceSpesa, CodVoceSpesa and IdAttivita of a QQPPimportazione row
// that is not a CIF one, set to that row's amount (Null empties it).
void AggiornaRiconosciutoQuoteParte(kl::Database& vx7310);
