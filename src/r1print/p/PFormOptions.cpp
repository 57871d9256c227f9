#include "r1print/p/PFormOptions.h"

OpzioniDatiIntestazioneR1 OpzioniDatiIntestazioneP() {
    OpzioniDatiIntestazioneR1 opzioni;
    opzioni.accorpateSeL2Operazioni = false;
    opzioni.determinaSenzaSpazi = false;
    return opzioni;
}

OpzioniElencoSez5 OpzioniElencoSez5P() {
    OpzioniElencoSez5 opzioni;
    opzioni.domanda = DomandaStampa::Mai;
    opzioni.notaOrePresenza = false;
    opzioni.costoVuotoSeNonNumerico = true;
    opzioni.intercettaErrori = false;
    // A group that starts on the page a full page of the previous group
    // opened is headed there once.
    opzioni.testataUnaVoltaAlCambioGruppo = true;
    return opzioni;
}

OpzioniRiepilogoCommittenti OpzioniRiepilogoCommittentiP() {
    OpzioniRiepilogoCommittenti opzioni;
    opzioni.domanda = DomandaStampa::Mai;
    opzioni.chiavePratica = true;
    opzioni.paginaDiSeguito = true;
    return opzioni;
}

ModuloVuotoR1 ModuloVuotoP() {
    ModuloVuotoR1 modulo;
    modulo.modello = QStringLiteral("ModelloR1-noChiusura.doc");
    modulo.modelloAutocertificato = QStringLiteral("ModelloR1-noChiusura_C.doc");
    modulo.attesa = kAttesaP;
    return modulo;
}
