#pragma once

// The search for the dossiers whose approved item 35.6 (Cod_Gruppo 35,
// Cod_Spesa 6, stage 18) has a zero amount (Euro) or zero hours, kept in the
// work table AAAnomaliaSpesa_35_6 that the structure upgrade creates. The
// start-up's check VerificaSpesa_35_6 (startup/windows) runs these two steps
// and opens the list window.

// When the work table is empty: adds the marker row ("Controllo eseguito",
// 0, 9999, "N", "N") and one row per dossier and final-report state found
// (R1TX "S"/"N", Avvisa "S"); when something was found, writes
// "ElencoAnomalieSpesa35_6.txt" in the program folder and shows the notice.
// A table already holding a row (the marker alone too) is left as it is and
// nothing is searched. The rows and the file are made together: a failure
// (database or file) leaves the table empty and reaches the caller, so the
// next start searches again. Nothing is trapped.
void RegistraAnomalieSpesa_35_6();

// Some row of AAAnomaliaSpesa_35_6 is still to be shown (Avvisa "S").
bool EsistonoAnomalieSpesa_35_6DaAvvisare();

// Stops showing the anomalies (Avvisa "N"): only those of dossiers whose
// final report was sent (R1TX "S"), or all of them. Rows that break a rule
// are left as they are, as the engine does without fail-on-error.
void NascondiAnomalieSpesa_35_6(bool soloRendicontiTrasmessi);
