#include "r1print/oldm/DatiRendiconto.h"

#include "r1print/oldm/StatoRendiconti.h"

#include "r1print/kit/R1HeaderData.h"

// This form counts the principal activities whatever the directive.
void CaricaDatiRendiconto(StatoRendiconti& stato) {
    CaricaDatiIntestazioneR1(stato, {.accorpateSeL2Operazioni = false});
}
