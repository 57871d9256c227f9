#pragma once

#include <QString>

#include <functional>

// The structure upgrade run once at every start, after the start-up's
// initialisation has opened KL5500.mdb (g_dbKL5500) and run the import lists
// and the stored-query creators: every step of the upgrade in its fixed
// order. It either returns with every step done or ends the program
// (EndProgram) after the failing step's message (error icon, title
// "KL5500"); the failure of Elimina_DirettiveAmmesse alone only warns.
//
// Each step, the driver's own field groups and corrections included, leaves
// the database fully changed or as it was, and the steps before a failure
// stay done: the next start resumes at the step that failed. On a current
// database nothing changes but what runs at every start (three stored
// queries written with the same text, Impostazioni.Valuta, the corrections
// that then find nothing, the safety copy KL5500.bak); the informative
// checks may show their lists.
//
// Errors that a step does not trap (a table or field it names that is
// missing, a statement the database rejects) leave the driver at that step
// and reach the caller.
void AggiornaStrutturaBaseDati();

// The start-up's run of the upgrade. With the command line "DEBUG" (letter
// case included) an error that reaches it gives the box "RESUME" and, on OK,
// the whole upgrade runs again from its first step (its steps are
// idempotent), at most a bounded number of times (platform/ui DebugRetry).
// An error that is not retried is shown with the critical icon, titled
// `titolo` (the start-up's step label), as "Sè è verificato il seguente
// errore bloccante: ", the number and the description on lines of their
// own. True when the upgrade completed; false when the start-up must stop.
// The end of the program passes through.
bool EseguiAggiornamentoStruttura(const QString& titolo);

// The check of the approved item 35.6 shows a window; the start-up's window
// library installs it here (VerificaSpesa_35_6). With none installed the
// driver only records the anomalies (RegistraAnomalieSpesa_35_6).
void ImpostaVerificaSpesa_35_6(std::function<void()> verifica);

// The load of the downloaded decoding tables (run right after the yield to
// the message loop) shows its progress in the start-up window; the
// start-up's window library installs it here (AggiornaTabelleDecodifica).
// It is told whether Direttiva is to be emptied before direttiva.txt
// refills it (DirettivaDaSvuotare). With none installed the step does
// nothing.
void ImpostaCaricamentoTabelleDecodifica(std::function<void(bool svuotaDirettiva)> caricamento);
