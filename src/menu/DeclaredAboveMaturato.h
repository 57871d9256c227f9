#pragma once

#include "menu/AnomalyListRows.h"

#include "core/AmountCell.h"

#include <QList>
#include <QString>
#include <QStringList>

// The list of the activities whose declared total of the working period is
// above their public maturato (the window VisCorsi). The closing period is
// g_QuadrimestreNum 99.

// The window's caption, its warning (Label1) and the header of the
// maturato column, for the closing period or any other.
QString TitoloDichiaratoSuperioreMaturato(bool chiusura);
QString AvvisoDichiaratoSuperioreMaturato(bool chiusura);
QString IntestazioneMaturato(bool chiusura);

// The rows of the list, each the six cells as the grid shows them: the
// activities of the working dossier whose TipoAttivita is in
// g_TipoAttRendiconto, in the order the database gives them, whose declared
// total (Euro of Spese_Sostenute for the working year and period, 99 for
// "C"; 0 without a row; not rounded) is strictly greater than the public
// maturato (closing period: CalcolaMaturatoPeriodo(id, year, 99, type),
// otherwise CalcolaMaturatoPeriodo2(id, year, g_QuadrimestreNum, type))
// rounded to cents, halves away from zero. A row whose Euro is Null is not
// above the maturato. A directive structure (g_StrutturaProgetto) other
// than "S" or "N" shows "Tipo di struttura della direttiva non gestito.
// Contattare il V.M.T. riportando questo messaggio." (title "KL5500") and
// ends the program before any query. Database errors and those of
// CalcolaMaturatoPeriodo and CalcolaMaturatoPeriodo2 reach the caller.
QList<QStringList> ElencaDichiaratoSuperioreMaturato(const AvanzamentoElenco& avanzamento = {});

// The printed list: a heading of two lines and a blank line, then one line
// per row (number right in 11, year centred in 4, merge centred in 3,
// denomination left in 40, "Tot.Dichiar. " and the declared cell right in
// 32, "Tot.Matur.Rid. " - "Tot.Matur.Ann. " outside the closing period -
// and the maturato cell right in 35), every line ended by CR LF.
QString TestoStampaDichiaratoSuperioreMaturato(const QList<QStringList>& righe, bool chiusura);
