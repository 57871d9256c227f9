#include "r1print/rev2/ModelloR1II.h"

#include "r1print/rev2/DatiComplessiviII.h"
#include "r1print/rev2/DatiIntestazioneII.h"
#include "r1print/rev2/PaginaII.h"
#include "r1print/rev2/Sez1AttivitaII.h"
#include "r1print/rev2/Sez1InterventoII.h"
#include "r1print/rev2/Sez2II.h"
#include "r1print/rev2/Sez34II.h"
#include "r1print/rev2/Sez5II.h"
#include "r1print/rev2/StatoRendicontiII.h"
#include "r1print/rev2/TotaliDatiComplessiviII.h"

#include "r1print/current/R1SectionRows.h"

#include "core/Globals.h"
#include "platform/base/VbConvert.h"

namespace {

StatoRendicontiII& statoII(R1PageState& stato) { return static_cast<StatoRendicontiII&>(stato); }

}  // namespace

ModelloR1 ModelloR1SecondaRevisione(std::optional<qint32> attivitaScelta) {
    ModelloR1 m;
    m.avvisiRigaComandoDebug = false;
    m.progettiL2OperazioniP = false;
    m.attesa = kAttesaII;
    m.aperturaModoDebug = false;
    m.frontespizioBarraPrimaDelloStato = true;
    m.checkListDopoSez5C = false;
    m.contoEconomicoSenzaStampa = false;
    if (!attivitaScelta) return m;
    const qint32 scelta = *attivitaScelta;
    m.righeSez1 = [scelta](const QString& tipo) -> std::unique_ptr<kl::Recordset> {
        if (g_StrutturaProgetto != QLatin1String("S"))
            return r1rows::sez1AttivitaScelta(tipo, QStringLiteral("IdAttivita"), scelta);
        // A chosen activity without a principal course (Null, or a failed
        // lookup already reported) has no project to print.
        const kl::Variant principale = RecuperaIdCorsoPrincipale(QString::number(scelta));
        if (principale.isNull() || principale.isEmpty()) return nullptr;
        return r1rows::sez1AttivitaScelta(tipo, QStringLiteral("IdCorsoPrincipale"), kl::CLng(principale));
    };
    m.righeSez5A = [scelta] { return r1rows::sez5AAttivita(scelta); };
    m.righeSez5B = [scelta] { return r1rows::sez5BAttivita(scelta); };
    return m;
}

void StampaModelloR1(StatoRendicontiII& stato) {
    ModelloR1 m = ModelloR1SecondaRevisione(stato.AttivitaScelta);
    m.frontespizio = [](R1PageState& s) { ::StampaFrontespizio(statoII(s)); };
    m.sez1Attivita = [](R1PageState& s) { ::StampaSez1Attivita(statoII(s)); };
    m.sez1Intervento = [](R1PageState& s) { ::StampaSez1Intervento(statoII(s)); };
    m.totaliDatiComplessivi = [](R1PageState& s) { ::ApriTotaliDatiComplessivi(statoII(s)); };
    m.datiComplessivi = [](R1PageState& s) { ::StampaDatiComplessivi(statoII(s)); };
    m.chiudiTotaliDatiComplessivi = [](R1PageState& s) { ::ChiudiTotaliDatiComplessivi(statoII(s)); };
    m.sez2 = [](R1PageState& s) { ::StampaSez2(statoII(s)); };
    m.sez34 = [](R1PageState& s) { ::StSezione3_4(statoII(s)); };
    m.sez5A = [](R1PageState& s) { StampaElencoAllieviSez5A(statoII(s), 0); };
    m.riepilogoCommittenti = [](R1PageState& s) { StampaRiepilogoCommittentiSez5A(statoII(s), 0); };
    m.sez5B = [](R1PageState& s) { StampaSez5BDocenti(statoII(s), 0); };
    m.sez5C = [](R1PageState& s) { StampaSez5CAttivitaNonRendicontate(statoII(s)); };
    m.messaggioSez1Vuota = QStringLiteral("Nessuna attività rendicontata in Sez.1 - Dati Di Consuntivo");
    StampaModelloR1(stato, m);
}
