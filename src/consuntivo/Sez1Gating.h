#pragma once

#include <QtGlobal>

// What opens the riconosciuto tab of the section-1 window: the rideterminato
// complete and the client companies' trainees coherent with it. The work
// copies hold the activity on screen only. Database errors reach the
// caller.

// The companies' trainees (NumAllievi of every AziendeCorsiDichiarazioni_-
// Provvi row of the activity, 16-bit) against the grid's
// (CalcolaConcorreValoreAtteso "S" plus "N", 0 to 255: a larger sum raises
// error 6): a difference is told (information, "Verifica Dati") with both
// figures. Equal, the companies whose declared trainees of the working
// period (g_AnnoSolare, g_QuadrimestreNum) exceed their approved ones
// (AziendeCorsi at stage 18) are listed (critical, "Verifica Dati"). True
// when neither is found.
bool ControllaAllieviCommittenti(qint32 IdAttivita);

// What the window shows that the completeness depends on.
struct CaselleRideterminato {
    bool parametroRiconVuoto = false;  // txtNumAllContPrivRicon shown and empty
    bool aziendeGestite = false;       // cmdAziComm shown
};

// No rideterminato value or hours missing, the recognised trainee parameter
// not shown empty, and with client companies ControllaAllieviCommittenti.
bool VerificaCompletezzaRideterminato(qint32 IdAttivita, const CaselleRideterminato& caselle);

// Every recognised row of the activity has its euro amount.
bool VerificaRiconosciutiCompilati(qint32 IdAttivita);
