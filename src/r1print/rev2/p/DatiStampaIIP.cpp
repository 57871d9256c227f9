#include "r1print/rev2/p/DatiStampaIIP.h"

#include "r1print/rev2/p/StatoStampaIIP.h"

OpzioniDatiIntestazioneR1 OpzioniDatiStampa() {
    return {.accorpateSeL2Operazioni = false,
            .determinaNumerica = false,
            .determinaSenzaSpazi = true,
            .predefinitiSenzaRigaOperatore = false};
}

void CaricaDatiStampa(StatoStampaIIP& stato) {
    CaricaDatiIntestazioneR1(stato, OpzioniDatiStampa());
    // A new press, a new run: the client-company answer is asked again.
    stato.GestisceCommittenti.reset();
}
