#include "r1print/rev2/Sez2II.h"

#include "r1print/rev2/StatoRendicontiII.h"

#include "r1print/current/Sez2ReportPages.h"

// The current M layout's pages to the twip; this form asks on the last page
// as on the others.

void StampaSez2(StatoRendicontiII& stato) {
    StampaSez2(static_cast<R1PageState&>(stato), DomandaStampa::FunzionarioODebug);
}

void StampaPaginaSez2(StatoRendicontiII& stato, const QString& testoPagina) {
    StampaPaginaTestoSez2(stato, testoPagina);
}

void StampaUltimaPaginaSez2(StatoRendicontiII& stato, const QString& testoPagina) {
    StampaUltimaPaginaSez2(static_cast<R1PageState&>(stato), testoPagina, DomandaStampa::FunzionarioODebug);
}
