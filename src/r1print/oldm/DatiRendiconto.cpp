#include "r1print/oldm/DatiRendiconto.h"

#include "r1print/oldm/StatoRendiconti.h"

#include "r1print/kit/R1HeaderData.h"

// This form counts the principal activities whatever the directive, and
// takes the determination as its sections' rows do (the text without its
// surrounding blanks), so that the front page counts the activities the
// sections print.
// serves: CaricaDatiTestata
void CaricaDatiRendiconto(StatoRendiconti& stato) {
    CaricaDatiIntestazioneR1(stato, {.accorpateSeL2Operazioni = false, .determinaSenzaSpazi = true});
}
