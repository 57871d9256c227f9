#pragma once

#include "menu/CommandWindows.h"

class FinestraServizi;

// The main menu's transmission command ("Trasmissione Costi / Chiusura"):
// the checks before the transmission window of the working period's
// declaration, run at every click against the working context, in this
// order; a refusal is one message (or the message of the routine that
// refused) and the end of the command.
//  1. the information note (`finestre.notaInformativa`);
//  2. period, calendar year and management year are coherent
//     (PeriodoSuccessivoAmmesso);
//  3. the user agrees to the central checks (Yes and No);
//  4. a dossier that manages client companies has their shares of the
//     period complete; for the closing declaration the missing ones are
//     first recomputed (ControllaMaturatoDPS99Pratica); the command ends
//     either way;
//  5. the central archives do not hold the period (VerificaPeriodoNonTrasmesso):
//     the refusal "... risulta già essere presente sugli archivi centrali."
//     only when the service says the period is there; a call that gave no
//     answer ends the command after its own report;
//  6. the dossier still belongs to the operator (ControllaCambioCodiceOperatore);
//  7. the dossier's data come down (ScaricaDatiPratiche);
//  8. its approved expenses are unchanged (AggiornaSpeseDaScarico);
//  9. the local data (ControllaDatiInvio);
// 10. closing declaration: every activity has its end-of-course notice on
//     the central archives (ControllaFineCorsoPratica), then a note;
// 11. closing declaration: its calendar year is the central system date's
//     (ScaricaDataSistema); when not, the offer to move it there: Yes moves
//     it (CorreggiAnnoSolareChiusura) and ends the command, No goes on;
// 12. the transmission window (`finestre.apri`).
// Every central call is made on `servizi`. Database errors reach the caller.
void ComandoInvia(FinestraServizi& servizi, const FinestreComando& finestre);

// The checks of the local data before a transmission: every activity
// declared (Tutti_Gestiti), then, under the wait panel, declared totals
// against the maturato (the anomaly list), a later period transmitted, the
// receipts database's quote shares, and the client-company rows of the
// period. True when the transmission may go on; False after the message or
// the anomaly list's No, or after Tutti_Gestiti's own report of a failed
// read (no refusal follows it).
bool ControllaDatiInvio(const FinestreComando& finestre);
