#include "r1print/control/R1FormChoice.h"

#include "core/DirectivePredicates.h"
#include "core/DirectiveYearRules.h"
#include "core/Globals.h"
#include "platform/base/Variant.h"
#include "platform/base/VbConvert.h"

ModuloStampaR1 ScegliModuloStampaR1(bool obbligoChiusura, bool sezioneVAOre, const QString& decentrato) {
    const bool attuale = obbligoChiusura && sezioneVAOre;
    if (decentrato == QLatin1String("M"))
        return attuale ? ModuloStampaR1::StRendiconti_M_NEW : ModuloStampaR1::StRendiconti;
    if (decentrato == QLatin1String("P"))
        return attuale ? ModuloStampaR1::StRendiconti_P_NEW : ModuloStampaR1::StRendiconti_P;
    return ModuloStampaR1::Nessuno;
}

ModuloStampaR1 ModuloStampaR1Corrente() {
    const bool chiusura = DirettivaObbligoChiusura(g_CodDiret, kl::CInt(kl::Variant(g_AnnGest)));
    const bool sezioneVAOre = DirettivaConSezioneVAOre();
    return ScegliModuloStampaR1(chiusura, sezioneVAOre, g_Decentrato);
}
