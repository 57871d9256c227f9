#pragma once

#include <QtGlobal>

// The declaration window's look-ups on its activity and the working-context
// period (g_AnnoSolare with g_QuadrimestreNum). Read-only; database errors
// reach the caller.
namespace dichiarazione {

// Spese_Sostenute has no row, respectively a row, for the window's activity
// (g_IdAttivita) and the period.
bool DichiarazioneNonPresente();
bool DichiarazionePresente();

// No row of Val_Att_e_Ore_Provvi of the activity and period whose group
// counts for the calculation (Centri_di_Costo.Concorre_Calcolo "S") lacks
// its value, then its hours.
bool ValAttEOreCompilati();

// The non-empty hours of the activity's work copy of the period
// (Val_Att_e_Ore_Provvi) over the items counted in the total hours; 0 when
// none.
double CalcolaOreTotaliProvvi(qint32 IdAttivita);

// The activity's DenCorso is exactly "PERCORSI INDIVIDUALI".
bool AttivitaPercorsiIndividuali(qint32 IdAttivita);

// The activity's final report was transmitted (Corsi.RendicontoTrasmesso;
// Null and a missing row count as not).
bool RendicontoAttivitaTrasmesso(qint32 IdAttivita);

}  // namespace dichiarazione
