#pragma once

namespace kl {
class ReportControl;
}

// The drafts of section 5C that the review window prints for the chosen
// activity (g_IdAttivita), on the receipts database held through
// g_dbVX7310 by the caller. Each report run goes through the report
// routines (core/ReportPrinting.h) on the window's report control; a run
// that fails shows its error and clears g_StampaInCorso.

// One detail report per partner of the activity, in the preview window in
// the "DEBUG" run mode and on the printer otherwise, after the print sums
// (CalcolaSommeVociCorsi "Quietanzati"): "StampaSez5Cbozza" with the
// selection "{QryRiepilogo.IdAttivita} = <id> AND
// {QryRiepilogo.PartnerCodFiscale} = '<partner>' AND NOT
// IsNull({QryRiepilogo.DataQuietanza})" (the partner a literal of the
// formula language). The first failed run ends the loop. Ends with "Stampa
// effettuata." or "La stampa non è avvenuta correttamente, riprovare."
// (title "Stampa Quote Parte") by this print's own outcome: an activity
// without partner rows prints nothing and is told "Stampa effettuata.".
// When the sums cannot be rebuilt (the rebuild has told why) no draft runs
// and no closing message follows; the normal pointer is back. Database
// errors reach the caller.
void StampaBozzaSez5C(kl::ReportControl& crStampa);

// The same on the associated items: PreparaSottoVociAssociate, the sums
// CalcolaSommeVociCorsiAssoc, "StampaSez5CbozzaAssoc" per partner of
// QryRiepilogoAssoc, no draft after a failed rebuild of the sums;
// SottoVociSpesa is copied back from SottoVociSpesaOriginale however the
// print ends (an error reaches the caller after the copy).
void StampaBozzaSez5CAssoc(kl::ReportControl& crStampa);

// The summary, on the printer: for a directive that regroups its items
// "StampaSez5C_RiepilogoC" on the receipts database with its five
// parameters (after CaricaStampaContoEconomicoC); by chart, "abcde"
// "StampaSez5C_Riepilogo" (after CaricaTotaliSpeseGeneraliAllievi),
// "fghil" and "mnopq" "StampaSez5C_RiepilogoB" (g_TipoStampa "BOZZA",
// CaricaTotaliSpeseGeneraliAllieviB with "l" or "q") on KL5500.mdb; any
// other chart no report. A failed run ends it silently (the run told it);
// otherwise "Stampa effettuata." (title "Stampa Quote Parte Riepilogo").
void StampaRiepilogoSez5C(kl::ReportControl& crStampa);
