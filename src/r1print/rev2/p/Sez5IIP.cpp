#include "r1print/rev2/p/Sez5IIP.h"

#include "r1print/rev2/p/StatoStampaIIP.h"

#include "r1print/rev2/Sez5II.h"

#include "r1print/current/Sez5ATraineeList.h"
#include "r1print/current/Sez5BTeacherList.h"
#include "r1print/current/Sez5CNotReported.h"
#include "r1print/kit/R1PagePrimitives.h"

// The current layout's lists with the second revision's values, which this
// layout shares.

void StampaSez5AAllievi(StatoStampaIIP& stato, int origineX) {
    StampaSez5A(stato, true, origineX, OpzioniElencoSez5II());
}

void StampaTestataSez5A(StatoStampaIIP& stato) { StampaTestataSez5(stato); }

void StampaFirmaSez5A(const StatoStampaIIP& stato) { StampaFirmaPiePagina(stato); }

void StampaRiepilogoCommittenti(StatoStampaIIP& stato, int x) {
    StampaRiepilogoCommittentiSez5AII(stato, x, stato.AttivitaScelta);
}

void StampaSez5BDocenti(StatoStampaIIP& stato, int origineX) {
    StampaSez5B(stato, true, origineX, OpzioniElencoSez5II());
}

void StampaTestataSez5B(StatoStampaIIP& stato) { StampaTestataSez5B(static_cast<R1PageState&>(stato)); }

void StampaFirmaSez5B(const StatoStampaIIP& stato) { SaltoPaginaSez5B(stato); }

QString DescrizionePluraleTipoDocente(int tipoDocente) { return DescrizioneTipoDocentiPlurale(tipoDocente); }

void StampaSez5C(StatoStampaIIP& stato) { StampaSez5CII(stato); }

void IntestazioneSez5C(StatoStampaIIP& stato) { StampaTestataSez5C(stato); }
