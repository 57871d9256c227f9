#include "r1print/rev2/p/Sez1AttivitaIIP.h"

#include "r1print/rev2/p/PaginaIIP.h"
#include "r1print/rev2/p/StatoStampaIIP.h"
#include "r1print/rev2/p/Sez1InterventoIIP.h"

#include "r1print/p/Sez1ActivityPageP.h"
#include "r1print/p/Sez1Tables.h"

#include "r1print/current/Sez1PageFlow.h"

#include "core/ClientCompanyPredicates.h"
#include "core/Globals.h"

void ModelloSez1IIP(StatoStampaIIP& stato, ModelloSez1& modello) {
    modello.titoliColonne = [&stato](R1PageState&, TitoliSez1 titoli) {
        StampaIntestazioneColonneSez1(stato, titoli == TitoliSez1::ConDurata);
    };
    modello.titoliAllievi = [&stato](R1PageState&, double y) { StampaTabellaAllievi(stato, y); };
    modello.fineFoglio = [&stato](R1PageState&) { ChiudiPaginaSez1(stato); };
    modello.decimiFondo = kDecimiFondoIIP;
    modello.notaDecurtazione = false;
    modello.blocchiInteriNelFoglio = true;
    modello.intestazioneOgniFoglio = true;
    modello.allieviInBiancoSeNonRendicontato = true;
    modello.importoVuotoSeEuroNull = true;
    modello.valoreAttesoSeCertificatoNull = true;
}

void StampaSez1Attivita(StatoStampaIIP& stato) {
    if (!stato.GestisceCommittenti)
        stato.GestisceCommittenti = PraticaGestisceCommittenti(g_CodDiret, g_AnnGest.toInt(), g_NumPratica);
    OpzioniSez1AttivitaP opzioni;
    opzioni.modello = [&stato](ModelloSez1& m) { ModelloSez1IIP(stato, m); };
    opzioni.progettoConAttivita = true;
    opzioni.etichettaValoreAtteso = QStringLiteral("V.A.");
    opzioni.contributiApprovati = false;
    opzioni.committentiDellaPratica = true;
    opzioni.preventiviDelCorsoCaricati = false;
    StampaSez1Attivita(static_cast<StatoStampaR1P&>(stato), opzioni);
}
