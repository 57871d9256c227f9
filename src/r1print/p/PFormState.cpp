#include "r1print/p/PFormState.h"

#include "r1print/current/R1SectionRows.h"

#include "core/Globals.h"
#include "platform/base/AppError.h"
#include "platform/base/VbConvert.h"

namespace {

qint32 idCorrente(const std::unique_ptr<kl::Recordset>& rs) {
    if (!rs) throw kl::AppError(91, kl::standardErrorDescription(91));
    return kl::CLng(rs->field(u"IDAttivita"));
}

}  // namespace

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

void StatoStampaR1P::apriProgetti() { rsProgetti = r1rows::sez1Attivita(QStringLiteral("P")); }

void StatoStampaR1P::apriMacrocorsi() { rsMacrocorsi = r1rows::sez1Macrocorsi(idCorrente(rsProgetti)); }

void StatoStampaR1P::apriCorsiMacrocorso(bool delMacrocorso) {
    rsCorsiMacrocorso =
        r1rows::sez1CorsiComponenti(idCorrente(delMacrocorso ? rsMacrocorsi : rsProgetti), delMacrocorso);
}
