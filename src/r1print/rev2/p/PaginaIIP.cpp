#include "r1print/rev2/p/PaginaIIP.h"

#include "r1print/rev2/p/StatoStampaIIP.h"

#include "r1print/p/Sez1Tables.h"
#include "r1print/rev2/PaginaII.h"

#include "r1print/current/FrontPageR1.h"
#include "r1print/kit/R1Grid.h"
#include "r1print/kit/R1PageEnd.h"

void StampaPiePagina(R1PageState& stato) { StampaPiedePaginaSpostato(stato, 28.2); }

void StampaIntestazioneColonneSez1(StatoStampaIIP& stato, bool conDurata) {
    StampaTabellaOre(stato, conDurata, OpzioniTabellaOre{.grassettoSenzaColonne = true});
}

void ChiudiPaginaSez1(StatoStampaIIP& stato) {
    // The rule of the portrait sheet's foot, moved up to stand between the
    // last row and the landscape foot.
    r1Riga(stato, 0, 20.0, 19.5, 20.04);
    FinePagina(stato);
}

void StampaFrontespizio(StatoStampaIIP& stato) {
    StampaFrontespizioR1(stato, DomandaStampa::FunzionarioODebug, SedeAmministrativaR1::SoloNO);
}
