#pragma once

#include "r1print/control/PrintWait.h"

#include <functional>

namespace kl {
class ReportControl;
}

// The list of the public maturati of the working dossier recalculated on
// its closing declaration (report "StampaRendMaturati" on KL5500.mdb): the
// print table TblStMaturati holds one row per activity and macro-item, in
// lire and euro, and the report gets the dossier's euro totals of its
// macro-items as the eight parameters DesMacroVoce1, ImportoMV1 ...
// DesMacroVoce4, ImportoMV4. Printed from the certification window and from
// the R/1 print-and-send window, which differ as the options say.

struct OpzioniStampaMaturati {
    // A directive of structure "L2" with operations (DirettivaL2OperazioniP)
    // prints its merged courses whatever g_StrutturaProgetto says.
    bool accorpatiSeL2Operazioni = false;
    // A macro-item 17/0 removed for an activity whose budget has items of
    // group 17: only that activity's row (true), or every 17/0 row already
    // in the table (false).
    bool rimuovi17SoloAttivita = true;
    // g_TipologiaCorso put back with g_IdAttivita.
    bool ripristinaTipologiaCorso = false;
    // The maturato of the current activity g_IdAttivita appended to
    // TblMaturatiParziali; False after its own message. Subsystem 8's
    // CaricaMaturatiParziali unless a test says otherwise.
    std::function<bool()> caricaMaturati;
};

// The certification window's print: L2 with operations, the activity's own
// 17/0 row, g_TipologiaCorso put back.
OpzioniStampaMaturati OpzioniMaturatiCertificazione();
// The R/1 print-and-send window's print.
OpzioniStampaMaturati OpzioniMaturatiStTrasm();

// The print. Refused while Stampati has no closing certification ("C") of
// the working context's dossier and calendar year ("Per poter stampare
// l'elenco dei maturati pubblici rideterminati ...", title "Stampa non
// disponibile", nothing touched). Then, in one transaction of KL5500.mdb,
// TblStMaturati and TblMaturatiParziali are emptied (every dossier) and
// filled activity by activity (CaricaStMaturati): the dossier's Corsi rows
// with ProgrAccorp > 0 for structure "S", = 0 for "N", by IdAttivita; any
// other structure ends the program after its message
// (core/DirectiveStructureMessage.h).
// An activity whose maturato cannot be loaded stops the print after "Non è
// possibile produrre la stampa dei maturati." (title "Stampa Maturati non
// disponibile") and the tables keep what the previous print left. More
// than four macro-items (the report has four slots) are refused with a
// message rather than printed without the fifth's amounts. Otherwise
// g_StampaInCorso is set and the report runs through StampaReportCampi with
// the eight parameters. g_IdAttivita (and, by the options,
// g_TipologiaCorso) is put back and the pointer restored on every way out.
// Database errors reach the caller.
void StampaMaturatiRideterminati(kl::ReportControl& crStampa, AttesaStampa& finestra,
                                 const OpzioniStampaMaturati& opzioni);

// The rows of the current activity g_IdAttivita: TblMaturatiParziali
// summed by macro-item, Tot_Spesa the unrounded euro sum × 1936.27 to a
// whole number (halves to even), Tot_Spesa_Euro the sum rounded to the
// cent (arrotondaImporto); then the 17/0 removal of the options when the
// activity's budget (Corsi_Spese_Approvate) has items of group 17. An
// error is shown ("Errore in CaricaStMaturati " and its description, title
// "ERRORE"): the rows written so far stay and the print goes on.
void CaricaStMaturati(const OpzioniStampaMaturati& opzioni);
