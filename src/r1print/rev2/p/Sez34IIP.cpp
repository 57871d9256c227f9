#include "r1print/rev2/p/Sez34IIP.h"

#include "r1print/rev2/p/StatoStampaIIP.h"

#include "r1print/current/Sez34Page.h"

// The page stands on the margin the previous page left, as the form always
// had it.
void StSezione3_4(StatoStampaIIP& stato) {
    StSezione3_4(static_cast<R1PageState&>(stato),
                 {.offsetY = std::nullopt, .domanda = DomandaStampa::FunzionarioODebug});
}
