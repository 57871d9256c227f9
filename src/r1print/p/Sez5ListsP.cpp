#include "r1print/p/Sez5ListsP.h"

#include "r1print/p/PFormOptions.h"
#include "r1print/p/PFormState.h"

#include "r1print/current/Sez5AClientCompanies.h"
#include "r1print/current/Sez5ATraineeList.h"
#include "r1print/current/Sez5BTeacherList.h"
#include "r1print/current/Sez5CNotReported.h"

void StampaSez5AElencoAllievi(StatoStampaR1P& stato) { StampaSez5A(stato, true, 0, OpzioniElencoSez5P()); }

void StampaSez5ARiepilogoCommittenti(StatoStampaR1P& stato) {
    StampaSez5ARiepilogoCommittenti(static_cast<R1PageState&>(stato), 0, OpzioniRiepilogoCommittentiP());
}

void StampaSez5BElencoDocenti(StatoStampaR1P& stato) { StampaSez5B(stato, true, 0, OpzioniElencoSez5P()); }

void StampaSez5CAttivitaNonRendicontate(StatoStampaR1P& stato) {
    OpzioniSez5C opzioni;
    opzioni.numeriConSegno = true;
    StampaSez5C(stato, opzioni);
}
