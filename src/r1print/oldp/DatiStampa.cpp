#include "r1print/oldp/DatiStampa.h"

#include "r1print/oldp/StatoRendicontiP.h"

OpzioniDatiIntestazioneR1 OpzioniDatiStampa() {
    OpzioniDatiIntestazioneR1 opzioni;
    opzioni.accorpateSeL2Operazioni = false;
    opzioni.determinaNumerica = false;
    opzioni.determinaSenzaSpazi = true;
    return opzioni;
}

void CaricaDatiStampa(StatoRendicontiP& stato) { CaricaDatiIntestazioneR1(stato, OpzioniDatiStampa()); }
