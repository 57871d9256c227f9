#pragma once

// The start-up's check of the approved item 35.6, run by the structure
// upgrade right after it has made sure that AAAnomaliaSpesa_35_6 exists:
// the first time, the search of RegistraAnomalieSpesa_35_6
// (startup/ApprovedItem356Anomalies.h); then, at this and every later start
// while some row is still to be shown, the window ElencoAnomalie, modally.
// Nothing is trapped: errors reach the upgrade.
void VerificaSpesa_35_6();
