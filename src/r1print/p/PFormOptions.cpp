#include "r1print/p/PFormOptions.h"

OpzioniDatiIntestazioneR1 OpzioniDatiIntestazioneP() {
    OpzioniDatiIntestazioneR1 opzioni;
    opzioni.accorpateSeL2Operazioni = false;
    opzioni.determinaNumerica = false;
    return opzioni;
}

ModuloVuotoR1 ModuloVuotoP() {
    ModuloVuotoR1 modulo;
    modulo.modello = QStringLiteral("ModelloR1-noChiusura.doc");
    modulo.modelloAutocertificato = QStringLiteral("ModelloR1-noChiusura_C.doc");
    modulo.attesa = kAttesaP;
    return modulo;
}
