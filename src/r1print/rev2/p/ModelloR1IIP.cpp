#include "r1print/rev2/p/ModelloR1IIP.h"

#include "r1print/rev2/p/DatiComplessiviIIP.h"
#include "r1print/rev2/p/PaginaIIP.h"
#include "r1print/rev2/p/Sez1AttivitaIIP.h"
#include "r1print/rev2/p/Sez1InterventoIIP.h"
#include "r1print/rev2/p/Sez2IIP.h"
#include "r1print/rev2/p/Sez34IIP.h"
#include "r1print/rev2/p/Sez5IIP.h"
#include "r1print/rev2/p/StatoStampaIIP.h"
#include "r1print/rev2/p/TotaliDatiComplessiviIIP.h"

#include "r1print/rev2/ModelloR1II.h"

namespace {

StatoStampaIIP& statoIIP(R1PageState& stato) { return static_cast<StatoStampaIIP&>(stato); }

}  // namespace

void StampaModelloR1(StatoStampaIIP& stato) {
    ModelloR1 m = ModelloR1SecondaRevisione(stato.AttivitaScelta);
    m.frontespizio = [](R1PageState& s) { ::StampaFrontespizio(statoIIP(s)); };
    m.sez1Attivita = [](R1PageState& s) { ::StampaSez1Attivita(statoIIP(s)); };
    m.sez1Intervento = [](R1PageState& s) { ::StampaSez1Intervento(statoIIP(s)); };
    m.totaliDatiComplessivi = [](R1PageState& s) { ::ApriTotaliDatiComplessivi(statoIIP(s)); };
    m.datiComplessivi = [](R1PageState& s) { ::StampaDatiComplessivi(statoIIP(s)); };
    m.chiudiTotaliDatiComplessivi = [](R1PageState& s) { ::ChiudiTotaliDatiComplessivi(statoIIP(s)); };
    m.sez2 = [](R1PageState& s) { ::StampaSez2(statoIIP(s)); };
    m.sez34 = [](R1PageState& s) { ::StSezione3_4(statoIIP(s)); };
    m.sez5A = [](R1PageState& s) { StampaSez5AAllievi(statoIIP(s), 0); };
    m.riepilogoCommittenti = [](R1PageState& s) { ::StampaRiepilogoCommittenti(statoIIP(s), 0); };
    m.sez5B = [](R1PageState& s) { StampaSez5BDocenti(statoIIP(s), 0); };
    m.sez5C = [](R1PageState& s) { StampaSez5C(statoIIP(s)); };
    m.messaggioSez1Vuota = QStringLiteral("Nessuna attività rendicontata in Sez.1 - Dati di Consuntivo");
    m.sez1VuotaSaltaASez2 = true;
    StampaModelloR1(stato, m);
}
