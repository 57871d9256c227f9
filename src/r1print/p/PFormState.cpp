#include "r1print/p/PFormState.h"

StatoStampaR1P::StatoStampaR1P() { DataTestata = DataTestataR1::Odierna; }

void StatoStampaR1P::chiudiTotali() {
    rsTotAllievi.reset();
    rsTotOrePreventivo.reset();
    rsTotValoreAtteso.reset();
    rsTotOreRiconosciuto.reset();
    rsTotAllieviRiconosciuti.reset();
}
