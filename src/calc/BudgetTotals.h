#pragma once

#include <QString>

#include <optional>

// Totals of the dossier for the final-report windows and prints, read from
// KL5500.mdb (g_dbKL5500) at each call. Every approved total takes the rows
// of all stages.

// The consuntivo total in lire of the working dossier (GrupOpe, Operatore,
// AnnGest, NumPratica, NumDetermina of the working context): Totale_Spesa of
// Consuntivi, the private contribution (macro-item 17) left out, over the
// reported activities (Rendicontato "S") with ProgrAccorp > 0 under
// structure "S", = 0 under "N". Formatted "##,###,###,##0 " (1234567.6 gives
// "1.234.568 "), "0 " when nothing is summed. Another structure, the empty
// one included, shows the structure message and ends the program
// (strutturaDirettivaNonGestita). Any error shows "Sez3_4(CalcolaTotale) -
// number - description" (critical, "RENDICONTI") and gives the empty text.
QString CalcolaTotale();

// The same sum as a number: the whole lire that CalcolaTotale shows, read
// back from its text (so a half lira goes away from zero, as the pattern
// takes it), for the pages that compute with it: 0 when nothing is summed;
// the same structure end and error message, then std::nullopt.
std::optional<double> CalcolaTotaleLire();

// The approved total in euro (TotEuro) of the activities of dossier
// `NumPratica` whose TipoAttivita is in g_TipoAttRendiconto, items of the
// groups that count in the calculation (Centri_di_Costo.Concorre_Calcolo
// "S"); 0 when nothing is summed. Errors reach the caller.
double ImportoTotaleConvenzione(const QString& NumPratica);

// The same over every activity of g_NumPratica, of any type; 0 when nothing
// is summed. Errors reach the caller.
double TotalePreventivo();
double TotalePreventivoAlias();
