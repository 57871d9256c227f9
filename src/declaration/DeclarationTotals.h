#pragma once

#include <QString>

#include <optional>

// The amounts the maturato tab shows for the working-context activity
// (g_IdAttivita) and period (g_AnnoSolare, g_QuadrimestreNum): an euro
// amount and its lire (times 1936.27, rounded half to even to a whole
// lira), formatted in the program's Italian locale. Database errors reach
// the caller.
struct TestiImporto {
    QString lire;
    QString euro;
};

// The approved total: Sum(TotEuro) of the activity's rows of
// Qry_Corsi_Spese_Approvate whose group has Concorre_Calcolo "S", an empty
// TotEuro counting 0; lire "###,###,###,###,##0", euro "###,##0.00".
TestiImporto TotaleIstruttoria();

// The declared expense: Euro of the activity's Spese_Sostenute row of the
// period; lire "###,###,###,###,##0", euro "###,###,###,##0.00", both "0"
// when Euro is empty. No row: "ANOMALIA: record delle spese sostenute non
// trovato per l'attività selezionata. Contattare il V.M.T. riportando questo
// messaggio" (critical, title "DICHIARAZIONE DI SPESA") and nullopt.
std::optional<TestiImporto> SpeseDichiaratePeriodo();
