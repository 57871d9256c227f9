#pragma once

class AttesaStampa;
struct StatoStampaIIP;

namespace kl {
class ReportControl;
}

// The quote-share statements of section 5-C after every run of this form:
// the second revision's statements ("StampaSez5CII", one for each activity
// with paid quote shares, by IdAttivita) for the activity the window chose
// (AttivitaScelta) or, with none, for the whole dossier. After the print
// sums of the paid receipts (CalcolaSommeVociCorsi; its failure, shown,
// prints nothing more); the first failed report stops the ones after it.
// Ends with "Stampa effettuata." or "La stampa non è avvenuta correttamente,
// riprovare.", title "Stampa Quote Parte"; with no activity paid no report
// runs and "Stampa effettuata." closes this print. Database errors of the
// selection reach the caller.
void StampaQuoteParteSez5C(const StatoStampaIIP& stato, kl::ReportControl& crStampa, AttesaStampa& attesa);
