#include "r1print/rev2/PaginaII.h"

#include "r1print/rev2/StatoRendicontiII.h"

#include "r1print/current/FrontPageR1.h"
#include "r1print/kit/R1PageEnd.h"

void FinePagina(R1PageState& stato) {
    StampaPiedePaginaR1(stato, PiedePaginaR1{9.0, 10.0, 20.2});
    ChiudiLavoroR1(DomandaStampa::FunzionarioODebug);
}

void StampaFrontespizio(StatoRendicontiII& stato) { StampaFrontespizioR1(stato, DomandaStampa::FunzionarioODebug); }
