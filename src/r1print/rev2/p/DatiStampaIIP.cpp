#include "r1print/rev2/p/DatiStampaIIP.h"

#include "r1print/rev2/p/StatoStampaIIP.h"

namespace {

// This form's print data: the activities counted are the principal rows
// (ProgrAccorp 0) under every directive, the determination is compared as
// text without its surrounding blanks, and a dossier without its QryOperRend
// row leaves every entry of the row empty, 17 and 26 included.
OpzioniDatiIntestazioneR1 OpzioniDatiStampa() {
    return {.accorpateSeL2Operazioni = false, .determinaSenzaSpazi = true, .predefinitiSenzaRigaOperatore = false};
}

}  // namespace

void CaricaDatiStampa(StatoStampaIIP& stato) {
    CaricaDatiIntestazioneR1(stato, OpzioniDatiStampa());
    // A new press, a new run: the client-company answer is asked again.
    stato.GestisceCommittenti.reset();
}
