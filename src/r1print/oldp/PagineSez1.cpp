#include "r1print/oldp/PagineSez1.h"

#include "r1print/oldp/StatoRendicontiP.h"

#include "r1print/current/FrontPageR1.h"
#include "r1print/p/Sez1ActivityPageP.h"
#include "r1print/p/Sez1InterventionPageP.h"

namespace {

// The approved cell of a declared macro-item that has no approved row.
const QString kSenzaApprovato = QStringLiteral("---");

}  // namespace

void StampaFrontespizio(StatoRendicontiP& stato) { StampaFrontespizioR1(stato, DomandaStampa::Mai); }

void StampaSez1Attivita(StatoRendicontiP& stato) {
    OpzioniSez1AttivitaP opzioni;
    opzioni.contributiApprovati = false;
    opzioni.senzaApprovato = kSenzaApprovato;
    opzioni.preventiviDelCorsoCaricati = false;
    StampaSez1Attivita(static_cast<StatoStampaR1P&>(stato), opzioni);
}

void StampaSez1Intervento(StatoRendicontiP& stato) {
    OpzioniSez1InterventoP opzioni;
    opzioni.senzaApprovato = kSenzaApprovato;
    StampaSez1Intervento(static_cast<StatoStampaR1P&>(stato), opzioni);
}
