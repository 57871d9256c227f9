#pragma once

class AttesaStampa;

namespace kl {
class ReportControl;
}

// The section 5-C reports of the R/1: the quote shares of the dossier's
// paid receipts, one report run per activity and partner ("StampaSez5C",
// or "StampaSez5Cassoc" when the directive's sub-items are associated with
// other items), the summary of the expenses ("StampaSez5C_Riepilogo", "...B"
// or "...C" by directive), and for the charts of accounts "mnopq" and
// "abcde" the seat's CIF shares by CIF year ("StampaQP_CIFsede") and the
// flat-rate CIF shares ("StR1Sez5C_CIF"). Every run goes to the printer
// through the report control of the print window, on the receipts database
// g_dbVX7310 (opened by the print's opener) or, for two summaries, on
// KL5500.mdb; values enter the formulas as string literals of the formula
// language. Each operation sets g_StampaInCorso True before its first run
// and reads it after each: a failed run (its message shown by the report
// routine) stops the runs after it. The pointer is the window's
// (AttesaStampa). Database errors of the operations' own reads and of the
// work tables' rebuilds reach the caller.

// The quote-share rows of paid receipts of the working dossier (its seven
// key values, DataDetermina compared as text) in QryRiepilogo; 0 when none.
// Sets the hourglass and leaves it: the reports that follow restore it.
double ContaQuoteQuietanzate(AttesaStampa& attesa);

// How the summary prints for the chart "mnopq" when the directive does not
// regroup its items: the dossier's income statement ("...C", the M form) or
// the general and trainee totals of the chart's "q" items ("...B", the P
// form).
enum class RiepilogoMnopq { ContoEconomicoC, TotaliB };

// Whether the flat-rate CIF year "0000" gets a seat report of its own, as a
// CIF year like the others (the P, older M and older P forms), or is left
// out like "9999" (the current M form).
enum class AnnualitaCifForfait { Esclusa, Stampata };

// What the forms do differently in the 5-C set.
struct OpzioniReportSez5C {
    RiepilogoMnopq riepilogoMnopq = RiepilogoMnopq::ContoEconomicoC;
    AnnualitaCifForfait cifForfait = AnnualitaCifForfait::Esclusa;
    // A failed summary run closes with "La stampa non è avvenuta
    // correttamente, riprovare." (title "Stampa Quote Parte", critical);
    // false: the report routine's own message alone.
    bool riepilogoFallitoSegnalato = false;
    // A database error while the pairs of the quote-share reports are read
    // or printed is told here, "StampaSez5CQuoteParte - elenco delle quote
    // parte - number - description" (g_StampaInCorso False), and the set
    // stops; false: it reaches the caller.
    bool erroreElencoQuoteSegnalato = false;
};

// One "StampaSez5C" run per activity and partner with paid quote shares
// (by IdAttivita), after the print sums (CalcolaSommeVociCorsi); the first
// failed run stops the loop. Ends with "Stampa effettuata." or "La stampa
// non è avvenuta correttamente, riprovare." (title "Stampa Quote Parte");
// with no pair to print, "Stampa effettuata.". False, with no run and no
// closing message, when the sums could not be rebuilt (the rebuild has
// told why); the normal pointer is back either way. A database error of the
// pairs as `opzioni` say (false after its message when told here).
bool StampaSez5CQuoteParte(kl::ReportControl& crStampa, AttesaStampa& attesa, const OpzioniReportSez5C& opzioni = {});

// The same on the associated sub-items ("StampaSez5Cassoc", one run per
// activity and partner of QryRiepilogoAssoc, paid or not; the formula keeps
// the paid ones). The receipts program's SottoVociSpesa holds the associated
// sub-items from PreparaSottoVociAssociate to the end, when
// SottoVociSpesaOriginale is copied back whatever happened meanwhile (an
// error then reaches the caller after the copy). The restored table is
// checked (EsistonoSottoVociAutoassociate): false, after the message
// "La tabella delle SottoVoci di Spesa di VX7310 ... danneggiata." (title
// "Controllo tabelle VX7310"), when it is damaged; the check has then
// closed g_dbVX7310. False too, with no run and no closing message, when
// the print sums could not be rebuilt (the rebuild has told why).
bool StampaSez5CAssociate(kl::ReportControl& crStampa, AttesaStampa& attesa);

// The summary: "StampaSez5C_RiepilogoC" with its five parameters for a
// directive that regroups its items (DirettivaAssocMacrovoci) or the chart
// "mnopq"; "StampaSez5C_Riepilogo" on KL5500.mdb for "abcde";
// "StampaSez5C_RiepilogoB" for "fghil"; nothing for any other chart. Ends
// with "Stampa effettuata." (title "Stampa Quote Parte Riepilogo") unless
// the run failed (the report routine has told it, and the summary too when
// `opzioni` say so). The chart "mnopq" as `opzioni` say.
void StampaContoEconomicoR1(kl::ReportControl& crStampa, AttesaStampa& attesa, const OpzioniReportSez5C& opzioni = {});

// One "StampaQP_CIFsede" run per CIF year of the dossier's quote shares
// (year "9999" left out, and "0000" as `forfait` says; the earliest first),
// each after the seat's sub-totals of that year (CalcolaSubTotaliQP). A
// failed run leaves g_StampaInCorso False: the later years and
// StampaSez5CCif print nothing.
void StampaQuoteCifSede(kl::ReportControl& crStampa, AnnualitaCifForfait forfait = AnnualitaCifForfait::Esclusa);

// "StR1Sez5C_CIF" on the flat-rate CIF shares of the dossier, after their
// sums (AggiornaSommeVociCorsiForfait); runs only while g_StampaInCorso.
void StampaSez5CCif(kl::ReportControl& crStampa);

// The whole 5-C set after an R/1 print: when the count of paid quote-share
// rows passes 1000 the user is asked ("Il numero di pagine da stampare è
// elevato." ..., title "Conferma stampa quote parte"; No: nothing printed,
// the normal pointer back); then the quote shares (associated sub-items
// when EsistonoSottoVociAssociate), the summary, and for the charts "mnopq"
// and "abcde" the CIF years and the flat-rate CIF report. A failed rebuild
// of the print sums (plain or associated) ends the set before its first
// report. A damaged
// sub-item table ends the set there: its check has closed the receipts
// database, and a second message says that the reports after it are not
// printed ("La base dati di VX7310 è stata chiusa: le stampe successive
// ..."). With g_dbVX7310 already closed (the copy's set after such a
// check) nothing is printed and the user is told so.
// The forms' differences as `opzioni` say. True when the set was printed
// whole, or the user chose not to print it, or a closed receipts database
// ended it (its box says which reports are left out); false when a step
// failed (its message shown): the set lacks pages nobody named.
bool StampaReportSez5C(kl::ReportControl& crStampa, AttesaStampa& attesa, const OpzioniReportSez5C& opzioni = {});
