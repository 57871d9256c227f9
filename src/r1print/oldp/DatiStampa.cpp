#include "r1print/oldp/DatiStampa.h"

#include "r1print/oldp/StatoRendicontiP.h"

namespace {

// The older P-layout form's dossier print data: the activities counted are
// the principal rows (ProgrAccorp 0) under every directive, and the
// determination is g_NumDetermina trimmed of its blanks, compared as text.
OpzioniDatiIntestazioneR1 OpzioniDatiStampa() {
    OpzioniDatiIntestazioneR1 opzioni;
    opzioni.accorpateSeL2Operazioni = false;
    opzioni.determinaSenzaSpazi = true;
    return opzioni;
}

}  // namespace

void CaricaDatiStampa(StatoRendicontiP& stato) { CaricaDatiIntestazioneR1(stato, OpzioniDatiStampa()); }
