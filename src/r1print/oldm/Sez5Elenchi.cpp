#include "r1print/oldm/Sez5Elenchi.h"

#include "r1print/oldm/StatoRendiconti.h"

#include "r1print/current/Sez5AClientCompanies.h"
#include "r1print/current/Sez5ATraineeList.h"
#include "r1print/current/Sez5BTeacherList.h"
#include "r1print/current/Sez5CNotReported.h"

// The lists are the current M layout's, with this form's values where the
// two differ: 5-B heads a new group's page once, 5-C prints the merge number as a number, the annex
// goes on on a new page instead of running into its closing rule.

void StampaSez5AAllievi(StatoRendiconti& stato, bool Completa, int S) { StampaSez5A(stato, Completa, S); }

void StampaSez5BDocenti(StatoRendiconti& stato, bool Completa, int S) {
    OpzioniElencoSez5 opzioni;
    opzioni.testataUnaVoltaAlCambioGruppo = true;
    StampaSez5B(stato, Completa, S, opzioni);
}

// serves: StampaAttivitaNonRendicontate
void StampaSez5CNonRendicontate(StatoRendiconti& stato) {
    OpzioniSez5C opzioni;
    opzioni.numeriConSegno = true;
    StampaSez5C(stato, opzioni);
}

void CambioPaginaSez5(StatoRendiconti& stato) { SaltoPaginaSez5(stato); }

void StampaSez5ARiepilogoCommittenti(StatoRendiconti& stato, int X) {
    OpzioniRiepilogoCommittenti opzioni;
    opzioni.paginaDiSeguito = true;
    StampaSez5ARiepilogoCommittenti(static_cast<R1PageState&>(stato), X, opzioni);
}
