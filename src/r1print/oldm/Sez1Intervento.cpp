#include "r1print/oldm/Sez1Intervento.h"

#include "r1print/oldm/StatoRendiconti.h"
#include "r1print/oldm/Sez1Intestazioni.h"

#include "r1print/current/Sez1InterventionPage.h"

// The current M layout's intervention page in this form's values.
void StampaSez1Intervento(StatoRendiconti& stato) {
    OpzioniSez1Intervento opzioni;
    opzioni.modello = ModelloSez1Rendiconti();
    opzioni.valoreAttesoChiusura = true;
    StampaSez1Intervento(static_cast<R1PageState&>(stato), opzioni);
}
