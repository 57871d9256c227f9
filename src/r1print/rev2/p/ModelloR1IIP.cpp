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

class PagineIIP : public PagineModelloR1II {
public:
    explicit PagineIIP(StatoStampaIIP& stato) : s(stato) {}
    void StampaFrontespizio() override { ::StampaFrontespizio(s); }
    void StampaSez1Attivita() override { ::StampaSez1Attivita(s); }
    void StampaSez1Intervento() override { ::StampaSez1Intervento(s); }
    void ApriTotaliDatiComplessivi() override { ::ApriTotaliDatiComplessivi(s); }
    void StampaDatiComplessivi() override { ::StampaDatiComplessivi(s); }
    void ChiudiTotaliDatiComplessivi() override { ::ChiudiTotaliDatiComplessivi(s); }
    void StampaSez2() override { ::StampaSez2(s); }
    void StSezione3_4() override { ::StSezione3_4(s); }
    void StampaElencoAllievi() override { StampaSez5AAllievi(s, 0); }
    void StampaRiepilogoCommittenti() override { ::StampaRiepilogoCommittenti(s, 0); }
    void StampaElencoDocenti() override { StampaSez5BDocenti(s, 0); }
    void StampaAttivitaNonRendicontate() override { StampaSez5C(s); }

private:
    StatoStampaIIP& s;
};

}  // namespace

void StampaModelloR1(StatoStampaIIP& stato) {
    PagineIIP pagine(stato);
    EseguiModelloR1II(stato, stato.AttivitaScelta, pagine,
                      {.sez1Vuota = QStringLiteral("Nessuna attività rendicontata in Sez.1 - Dati di Consuntivo"),
                       .sez1VuotaPassaAllaSez2 = true});
}
