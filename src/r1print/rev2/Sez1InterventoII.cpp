#include "r1print/rev2/Sez1InterventoII.h"

#include "r1print/rev2/Sez1AttivitaII.h"
#include "r1print/rev2/StatoRendicontiII.h"

#include "r1print/current/Sez1InterventionPage.h"

void StampaSez1Intervento(StatoRendicontiII& stato) {
    OpzioniSez1Intervento opzioni;
    opzioni.modello = ModelloSez1II(stato);
    opzioni.valoreAttesoChiusura = true;
    opzioni.fineRigheCm = 19.3;
    StampaSez1Intervento(static_cast<R1PageState&>(stato), opzioni);
}
