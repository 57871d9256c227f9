#include "r1print/oldm/Sez1Intervento.h"

#include "r1print/oldm/StatoRendiconti.h"
#include "r1print/oldm/Sez1Intestazioni.h"

#include "r1print/current/Sez1InterventionPage.h"

// The current M layout's intervention page in this form's values; with
// spending lists that agree row by row, the search by macro-item prints what
// walking them in step would.
void StampaSez1Intervento(StatoRendiconti& stato) {
    OpzioniSez1Intervento opzioni;
    opzioni.modello = ModelloSez1Rendiconti();
    opzioni.valoreAttesoChiusura = true;
    opzioni.abbinaPerMacrovoce = true;
    StampaSez1Intervento(static_cast<R1PageState&>(stato), opzioni);
}
