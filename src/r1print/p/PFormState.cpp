#include "r1print/p/PFormState.h"

#include "r1print/current/R1SectionRows.h"

#include "core/Globals.h"

StatoStampaR1P::StatoStampaR1P() { DataTestata = DataTestataR1::Odierna; }

void StatoStampaR1P::chiudiTotali() {
    rsTotAllievi.reset();
    rsTotOrePreventivo.reset();
    rsTotValoreAtteso.reset();
    rsTotOreRiconosciuto.reset();
    rsTotAllieviRiconosciuti.reset();
}

void StatoStampaR1P::apriElencoAllievi() {
    rsStampa = r1rows::sez5A();
    g_ContatoreStampaR1 = 1;
}

void StatoStampaR1P::apriElencoDocenti() {
    rsStampa = r1rows::sez5B();
    g_ContatoreStampaR1 = 1;
}

void StatoStampaR1P::apriAttivitaNonRendicontate() { rsStampa = r1rows::sez5C(true); }
