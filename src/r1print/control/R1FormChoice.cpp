#include "r1print/control/R1FormChoice.h"

#include "core/DirectivePredicates.h"
#include "core/DirectiveYearRules.h"
#include "core/Globals.h"
#include "core/MessageLines.h"
#include "platform/base/Variant.h"
#include "platform/base/VbConvert.h"
#include "platform/ui/Dialogs.h"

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

bool ModuloStampaR1Presente(ModuloStampaR1 modulo) {
    switch (modulo) {
    case ModuloStampaR1::Nessuno:
    case ModuloStampaR1::StRendiconti_M_NEW:
    case ModuloStampaR1::StRendiconti:
    case ModuloStampaR1::StRendiconti_P_NEW: return true;
    case ModuloStampaR1::StRendiconti_P: return false;
    }
    return false;
}

bool ModuloStampaR1CorrentePresente() {
    if (ModuloStampaR1Presente(ModuloStampaR1Corrente())) return true;
    kl::MsgBox(righeMessaggio({QStringLiteral("Per la pratica ") + g_NumPratica +
                                   QStringLiteral(" il modulo di stampa del Mod. R/1 non è ancora disponibile in "
                                                  "questa versione dell'applicativo."),
                               QStringLiteral("Non è possibile stampare il modello né trasmettere il rendiconto.")}),
               kl::vbInformation, QStringLiteral("Stampa Mod. R/1"));
    return false;
}
