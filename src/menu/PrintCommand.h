#pragma once

#include "menu/CommandWindows.h"

class FinestraServizi;

// The main menu's print command ("Stampa Certificazione Spese / Chiusura"):
// the checks before the print window of the working period's expense
// certification (the closing certification for "C"), run at every click
// against the working context, in this order; a refusal is one message and
// the end of the command.
//  1. the information note (`finestre.notaInformativa`);
//  2. a dossier that manages client companies has their shares of the
//     period complete (VerificaMaturatoCompleto, which lists the others);
//  3. a period already transmitted (Trasmessi) opens the print at once;
//  4. period, calendar year and management year are coherent
//     (PeriodoSuccessivoAmmesso);
//  5. closing declaration: its calendar year is the year of the central
//     system date (ScaricaDataSistema on `servizi`); when not, the offer to
//     move it there (CorreggiAnnoSolareChiusura), and the command ends
//     whatever the answer;
//  6. every activity of the reported types has declared totals (Tutti_Gestiti;
//     a read that fails is told as such, and ends the command);
//  7. the wait panel, "Controllo Dati in corso..." then "Continua Controllo
//     Dati...";
//  8. an activity declared above its maturato opens the anomaly list, whose
//     No ends the command;
//  9. a later period transmitted needs this period printed before, and
//     then skips 10 and 11;
// 10-11. the declared amounts against the receipts database's quote
//     shares: refused when receipts are mandatory, else asked;
// 12. a dossier that manages client companies has their rows for the period;
// 13. the print window (`finestre.apri`).
// Database errors reach the caller.
void ComandoStampa(FinestraServizi& servizi, const FinestreComando& finestre);
