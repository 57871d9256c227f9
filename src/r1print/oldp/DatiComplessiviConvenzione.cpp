#include "r1print/oldp/DatiComplessiviConvenzione.h"

#include "r1print/oldp/ElementiSez1.h"
#include "r1print/oldp/StatoRendicontiP.h"

#include "r1print/current/Sez1PageFlow.h"
#include "r1print/p/OverallDataPageP.h"

void StampaDatiComplessivi(StatoRendicontiP& stato) {
    OpzioniDatiComplessiviP opzioni;
    opzioni.modello = [](ModelloSez1& modello) {
        modello.titoliColonne = [](R1PageState& s, TitoliSez1 titoli) {
            StampaIntestazioneTabella(static_cast<StatoRendicontiP&>(s), titoli == TitoliSez1::ConDurata);
        };
        modello.titoliAllievi = [](R1PageState& s, double y) {
            StampaIntestazioneAllievi(static_cast<StatoRendicontiP&>(s), y);
        };
    };
    opzioni.allieviInBiancoSenzaCorsiRendicontati = false;
    opzioni.contributiApprovati = false;
    opzioni.numeriConSegno = true;
    StampaDatiComplessivi(static_cast<StatoStampaR1P&>(stato), opzioni);
}
