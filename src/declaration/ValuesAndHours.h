#pragma once

#include <QString>

#include <optional>

// The values-and-hours commands of the declaration: the work copy
// Val_Att_e_Ore_Provvi of the window's activity g_IdAttivita and period
// (g_AnnoSolare, g_QuadrimestreNum), and the deletion of the period's
// declaration from the final tables. Database errors reach the caller.
namespace dichiarazione {

// After item gruppo.spesa was edited, the derived hours: item 16.1 then
// item 10.1 (each unless it is the edited one, and when its work row
// exists) take the period's total hours (CalcolaOreTotaliProvvi), so 10.1 counts the new hours of
// 16.1. One transaction.
void AggiornaOreVociDerivate(int gruppo, int spesa);

// Each approved item of the activity's kind (g_TipologiaCorso) gives its
// work row the approved value (Allievi_Valore); the hours stay. True when a
// row had no value or another one. A kind without its item selection
// copies nothing. One transaction.
bool CopiaValAttIstruttoria();

// Why the period's declaration may not be deleted (a merged course's, or a
// handicap intervention's, declaration of the period comes first): the
// message, title "Cancellazione Non Disponibile"; none when it may.
std::optional<QString> RifiutoCancellazionePeriodo();

// Deletes the period's declaration of the activity from Spese_Sostenute,
// Spese_Sostenute_SEDEGIUST, Val_Att_e_Ore, the dossier's print record of
// the period, AziendeCorsiDichiarazioni and TabGrdMaturatoQR; a closing
// declaration already used in section 1 (Corsi.Rendicontato given) also
// empties Rendicontato and sets both client-company flags to "N". One
// transaction: a failure deletes nothing. True when section 1 had used the
// closing data (the caller tells the operator).
bool CancellaDichiarazionePeriodo();

}  // namespace dichiarazione
