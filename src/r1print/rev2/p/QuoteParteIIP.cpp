#include "r1print/rev2/p/QuoteParteIIP.h"

#include "r1print/rev2/p/StatoStampaIIP.h"

#include "r1print/rev2/QuoteParteII.h"

// serves: StampaQuoteParte
void StampaQuoteParteSez5C(const StatoStampaIIP& stato, kl::ReportControl& crStampa, AttesaStampa& attesa) {
    StampaQuoteParteSez5C(stato.AttivitaScelta, crStampa, attesa);
}
