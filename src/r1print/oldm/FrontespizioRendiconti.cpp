#include "r1print/oldm/FrontespizioRendiconti.h"

#include "r1print/oldm/StatoRendiconti.h"

#include "r1print/current/FrontPageR1.h"

// The current M layout's front page is this form's to the twip: the same
// texts, fonts, places, addressees, counts and foot.
void StampaFrontespizio(StatoRendiconti& stato) { StampaFrontespizioR1(stato); }
