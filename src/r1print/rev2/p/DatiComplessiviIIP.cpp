#include "r1print/rev2/p/DatiComplessiviIIP.h"

#include "r1print/rev2/p/Sez1AttivitaIIP.h"
#include "r1print/rev2/p/StatoStampaIIP.h"

#include "r1print/p/OverallDataPageP.h"

#include "r1print/current/Sez1PageFlow.h"

void StampaDatiComplessivi(StatoStampaIIP& stato) {
    OpzioniDatiComplessiviP opzioni;
    opzioni.modello = [&stato](ModelloSez1& m) {
        ModelloSez1IIP(stato, m);
        // A continuation repeats the page's own title and the column titles,
        // which leave bold on: its rows print in regular type.
        m.titoliInTondo = true;
    };
    opzioni.macrocorsi = false;
    opzioni.etichettaValoreAtteso = QStringLiteral("V.A.");
    opzioni.valoreAttesoSullaRigaEtichetta = true;
    opzioni.senzaApprovatoInBianco = true;
    opzioni.altroCofinanziamentoDiOgniAttivita = true;
    opzioni.contributiApprovati = false;
    opzioni.riduzioniDaCaratteristiche = true;
    opzioni.moduloVuotoSenzaRighe = true;
    StampaDatiComplessivi(static_cast<StatoStampaR1P&>(stato), opzioni);
}
