#include "r1print/rev2/p/Sez2IIP.h"

#include "r1print/rev2/p/StatoStampaIIP.h"

#include "r1print/current/Sez2ReportPages.h"

// The current layout's pages to the twip, with this form's page ends.

void StampaSez2(StatoStampaIIP& stato) {
    StampaSez2(static_cast<R1PageState&>(stato),
               OpzioniSez2{.domandaUltimaPagina = DomandaStampa::FunzionarioODebug, .righeEntroCornice = true});
}

void StampaPaginaSez2(StatoStampaIIP& stato, const QString& blocco) { StampaPaginaTestoSez2(stato, blocco); }

void StampaUltimaPaginaSez2(StatoStampaIIP& stato, const QString& blocco) {
    StampaUltimaPaginaSez2(static_cast<R1PageState&>(stato), blocco, DomandaStampa::FunzionarioODebug);
}
