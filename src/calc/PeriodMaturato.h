#pragma once

#include <QString>
#include <QtGlobal>

// The public maturato of an activity for one period, computed afresh item by
// item from the declared values: the rows of Qry_Val_Att_e_Ore of that
// activity, year (0 included: rows stored with year 0) and period whose cost
// centre's Concorre_Fonti is "N" (an item of a private group or of a group
// with no flag is left out), each item's maturato added unrounded; 0 when no
// row qualifies. TipoAttivita goes to the per-item dispatcher unchanged.
// A failing query reaches the caller.

// Per item by CalcolaMaturatoPerTipo, which shows its own failures: they
// then stop the sum and reach the caller.
double CalcolaMaturatoPeriodo(qint32 IdAttivita, int AnnoSolare, int Quadrimestre, const QString& TipoAttivita);

// Per item by CalcolaMaturatoPerTipo2: its failures stop the sum and reach
// the caller.
double CalcolaMaturatoPeriodo2(qint32 IdAttivita, int AnnoSolare, int Quadrimestre, const QString& TipoAttivita);

// Readers of the stored grid rows; none traps an error.

// The sum of Tot_Spesa over the whole work copy TabGrdMaturatoQR_Provvi
// (every activity it holds); 0 when it is empty.
double TotaleMaturatoProvvi();

// Tot_Spesa of the activity's stored row in TabGrdMaturatoQR for the year
// and period (the lowest item when several match). No row raises 3021, a
// Null amount 94.
double TotaleSpesaProgettoPeriodo(qint32 IdAttivita, int AnnoSolare, int Periodo);

// Tot_Spesa of the item's own stored row for the year and period. No row
// raises 3021, a Null amount 94.
double TotaleSpesaVocePeriodo(qint32 IdAttivita, int AnnoSolare, int Periodo, int Cod_Gruppo, int Cod_Spesa);

// The sum of Tot_Spesa of the activity's stored rows for the year and
// period. No row raises 94 (the sum is empty), never 0.
double TotaleProgettoPeriodo(qint32 IdAttivita, int AnnoSolare, int Periodo);

// TabGrdMaturatoQR has no row of the activity for the year and period.
bool MancaMaturatoPeriodo(qint32 IdAttivita, int AnnoSolare, int Periodo);
