#include "selection/Sez1WindowChoice.h"

#include "core/ClientCompanyPredicates.h"
#include "core/DirectivePredicates.h"
#include "core/DirectiveYearRules.h"
#include "core/Globals.h"
#include "platform/base/VbConvert.h"
#include "selection/Sez1ReceiptsChecks.h"

namespace {

FinestraSez1 finestraPerDecentrato(const QString& decentrato) {
    if (decentrato == QLatin1String("M")) return FinestraSez1::Sez1_ConsuntivoOLD;
    if (decentrato == QLatin1String("P")) return FinestraSez1::Sez1_Consuntivo_P;
    return FinestraSez1::Nessuna;
}

// Rows 7 to 10, shared by both variants.
FinestraSez1 regoleCorrenti(const FattiSceltaSez1& fatti) {
    if (!fatti.VerificaAssenzaQuoteCIFForfait()) return FinestraSez1::AvvisoQuoteCIF;
    if (!fatti.DirettivaObbligoChiusura()) return FinestraSez1::Sez1_Consuntivo_P;
    if (fatti.DirettivaUtilizzaCoeffIstr().isEmpty() && fatti.DirettivaCorrenteGestisceCommittenti())
        return FinestraSez1::AvvisoDirettiva;
    return FinestraSez1::Sez1_Consuntivo;
}

}  // namespace

FinestraSez1 ScegliFinestraSez1(const FattiSceltaSez1& fatti, bool variantL2) {
    if (variantL2) return regoleCorrenti(fatti);
    if (!fatti.DirettivaConSezioneVAOre()) return finestraPerDecentrato(fatti.Decentrato());
    // The 633 check runs before the transmission state is looked at.
    const bool assenza633 = fatti.VerificaAssenzaCertificato633();
    if (assenza633 && fatti.RendicontoTrasmesso()) return finestraPerDecentrato(fatti.Decentrato());
    return regoleCorrenti(fatti);
}

FattiSceltaSez1 FattiSceltaSez1Correnti() {
    FattiSceltaSez1 fatti;
    fatti.DirettivaConSezioneVAOre = [] { return DirettivaConSezioneVAOre(); };
    fatti.VerificaAssenzaCertificato633 = [] { return VerificaAssenzaCertificato633(); };
    fatti.RendicontoTrasmesso = [] { return g_RendicontoTrasmesso; };
    fatti.Decentrato = [] { return g_Decentrato; };
    fatti.VerificaAssenzaQuoteCIFForfait = [] { return VerificaAssenzaQuoteCIFForfait(g_NumPratica); };
    fatti.DirettivaObbligoChiusura = [] {
        return DirettivaObbligoChiusura(g_CodDiret, kl::CInt(kl::Variant(g_AnnGest)));
    };
    fatti.DirettivaUtilizzaCoeffIstr = [] { return DirettivaUtilizzaCoeffIstr(); };
    fatti.DirettivaCorrenteGestisceCommittenti = [] { return DirettivaCorrenteGestisceCommittenti(); };
    return fatti;
}
