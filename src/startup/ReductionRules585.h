#pragma once

#include <QString>

// The automatic marking of the dossiers whose parameter reduction follows
// the rules revised with version 5.8.5 (Corsi.RegoleDecurtParam "5.8.5."),
// run by the start-up (row C14) after the reduction of every activity.

// True when no activity of the dossier (Corsi.NumPratica) has an approved
// item (Corsi_Spese_Approvate) of that group and item code, any stage.
// Read-only; errors reach the caller.
bool MancaVoceApprovataPratica(const QString& numPratica, quint8 codGruppo, quint8 codSpesa);

// Each takes the dossiers of its directive and year that have an activity
// subject to the reduction (DecurtazioneParametro "S") with RegoleDecurtParam
// the empty text (Null is never marked), final report not transmitted and,
// for the first two, a TipoRapporto not empty. A dossier none of whose
// activities has an approved item among the procedure's items gets
// "5.8.5." on every activity with DecurtazioneParametro "S", by one statement
// per dossier (fail on error): a failure leaves the dossiers marked before
// it marked and reaches the caller. Running one again changes nothing.
//
//   ImpostaRegole585_1_2006             1-2006,  TipoRapporto, no 15.1
//   ImpostaRegole585_33_2006            33-2006, TipoRapporto, no 15.1
//   ImpostaRegole585_2_2005             2-2005,  no 11.2, 12.1, 12.2
//   ImpostaRegole585_33_2006_Voci11e12  33-2006, no 11.2, 12.1, 12.2
void ImpostaRegole585_1_2006();
void ImpostaRegole585_33_2006();
void ImpostaRegole585_2_2005();
void ImpostaRegole585_33_2006_Voci11e12();
