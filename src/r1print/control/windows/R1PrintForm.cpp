#include "r1print/control/windows/R1PrintForm.h"

#include "r1print/control/R1FormChoice.h"
#include "r1print/current/windows/StRendiconti_M_NEW.h"
#include "r1print/oldm/windows/StRendiconti.h"
#include "r1print/oldp/windows/StRendiconti_P.h"
#include "r1print/p/windows/StRendiconti_P_NEW.h"
#include "transmission/windows/RendTrasmis.h"

void StampaR1_M_P_NEW() {
    switch (ModuloStampaR1Corrente()) {
    case ModuloStampaR1::StRendiconti_M_NEW: StRendiconti_M_NEW::instance().showModal(); break;
    case ModuloStampaR1::StRendiconti: StRendiconti::instance().showModal(); break;
    case ModuloStampaR1::StRendiconti_P_NEW: StRendiconti_P_NEW::instance().showModal(); break;
    case ModuloStampaR1::StRendiconti_P: StRendiconti_P::instance().showModal(); break;
    case ModuloStampaR1::Nessuno: break;
    }
}

void RegistraStampaR1() { RendTrasmis::impostaStampaR1(&StampaR1_M_P_NEW); }
