#pragma once

#include <QString>

namespace kl {
class ReportControl;
}

// The expense certification of the working-context period (the closing
// certification for period 99) printed through the window's report
// control: a first report on the one-row work table Da_Stampare (directly
// or through Qry_Stampa), a second on Qry_Stampa2C chosen by a selection
// formula and given the parameter "TotalePratica". Reports run on
// KL5500.mdb through the program's open handle (core/ReportPrinting.h).
//
// g_StampaInCorso tells the caller whether the print went through: both
// reports did. The report routines' contracts alone would let the second
// decide (StampaReportDB prints only while the flag is True and clears it
// when it fails, StampaReportCampi prints whatever the flag holds and leaves
// it True when it went through); a failed first report keeps it False.

enum class TipoCertificazione { Definitiva, Bozza };

// The declared expenses of the period for the working dossier:
// Spese_Sostenute rows of the calendar year (compared as a number) and
// period (99 for the closing declaration) whose activity is of the
// dossier and whose period is in Quadrimestri.
struct TotaliCertificazione {
    bool dichiarate = false;  // at least one row
    double lire = 0;          // Sum(Importo)
    double euro = 0;          // Sum(Euro)
};
TotaliCertificazione TotaliSpeseDichiarate();

// The report of the print: `ordine` 1 or 2; "STAMPA1", "STAMPA2_C",
// "STAMPA1bozza", "STAMPA2_Cbozza"...
QString NomeReportCertificazione(int ordine, TipoCertificazione tipo);

// The second report's selection over Qry_Stampa2C: the dossier key and
// period of the working context, text values quoted so that no quote ends
// them; with g_StrutturaProgetto "S" only merged courses (ProgrAccorp > 0).
// Any other structure shows "Tipo di struttura della direttiva non gestito.
// Contattare il V.M.T. riportando questo messaggio." (critical, title
// "KL5500") and ends the program (EndProgram).
QString FormulaCertificazione();

// The definitive print: Da_Stampare rewritten (DataStampa
// g_DataDichiarazione), g_ParametriReport holding only "TotalePratica",
// the two reports, then, when g_StampaInCorso is still True, the print date
// recorded in Stampati (RegistraDataStampa); otherwise "La stampa non è
// avvenuta correttamente, riprovare." (critical, title "Stampa") and
// nothing recorded.
//
// A period without declared expenses is told ("Per il periodo selezionato
// non risultano spese dichiarate per la pratica ..."), g_StampaInCorso
// False, nothing printed, written or recorded. Database errors reach the
// caller.
void StampaCertificazioneDefinitiva(kl::ReportControl& crStampa);

// The draft: the same reports' "bozza" twins and the same work-table row,
// without a print date (the draft is no dated declaration); never records.
void StampaCertificazioneBozza(kl::ReportControl& crStampa);
