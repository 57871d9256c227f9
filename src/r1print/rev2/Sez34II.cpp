#include "r1print/rev2/Sez34II.h"

#include "r1print/rev2/StatoRendicontiII.h"

#include "r1print/current/Sez34Page.h"

void StSezione3_4(StatoRendicontiII& stato) {
    StSezione3_4(static_cast<R1PageState&>(stato),
                 {.offsetY = -396.9, .domanda = DomandaStampa::FunzionarioODebug, .totaleIlleggibileErrore = true});
}
