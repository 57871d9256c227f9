#include "r1print/p/R1PrintDriverP.h"

#include "r1print/p/OverallDataPageP.h"
#include "r1print/p/PFormOptions.h"
#include "r1print/p/PFormState.h"
#include "r1print/p/Sez1ActivityPageP.h"
#include "r1print/p/Sez1InterventionPageP.h"
#include "r1print/p/Sez1MacroCoursePageP.h"
#include "r1print/p/Sez1ProjectWalkP.h"
#include "r1print/p/Sez5ListsP.h"

#include "r1print/current/FrontPageR1.h"
#include "r1print/current/R1PrintDriver.h"
#include "r1print/current/Sez2ReportPages.h"
#include "r1print/current/Sez34Page.h"

namespace {

StatoStampaR1P& statoP(R1PageState& stato) { return static_cast<StatoStampaR1P&>(stato); }

// The P form's pages on the shared driver, and where the form differs.
ModelloR1 modelloP() {
    ModelloR1 m;
    m.frontespizio = [](R1PageState& s) { StampaFrontespizioR1(statoP(s)); };
    m.sez1Attivita = [](R1PageState& s) { StampaSez1Attivita(statoP(s)); };
    m.sez1Progetti = [](R1PageState& s) {
        return StampaSez1Progetti(statoP(s), [](StatoStampaR1P& p, qint32 IdAttivita, const QString& tipo) {
            StampaSez1Macrocorso(p, IdAttivita, tipo);
        });
    };
    m.sez1Intervento = [](R1PageState& s) { StampaSez1Intervento(statoP(s)); };
    m.totaliDatiComplessivi = [](R1PageState& s) { statoP(s).apriTotaliDatiComplessivi(); };
    m.datiComplessivi = [](R1PageState& s) { StampaDatiComplessivi(statoP(s)); };
    m.chiudiTotaliDatiComplessivi = [](R1PageState& s) { statoP(s).chiudiTotali(); };
    m.sez2 = [](R1PageState& s) { StampaSez2(statoP(s)); };
    m.sez34 = [](R1PageState& s) { StSezione3_4(statoP(s)); };
    m.sez5A = [](R1PageState& s) { StampaSez5AElencoAllievi(statoP(s)); };
    m.riepilogoCommittenti = [](R1PageState& s) { StampaSez5ARiepilogoCommittenti(statoP(s)); };
    m.sez5B = [](R1PageState& s) { StampaSez5BElencoDocenti(statoP(s)); };
    m.sez5C = [](R1PageState& s) { StampaSez5CAttivitaNonRendicontate(statoP(s)); };
    m.avvisiRigaComandoDebug = false;
    m.progettiL2OperazioniP = false;
    m.attesa = kAttesaP;
    m.aperturaModoDebug = false;
    m.domandaDebugDopoDatiComplessivi = QStringLiteral("Vuoi stampare solo Intestazione e Sezioni 1?");
    m.messaggioSez1Vuota = QStringLiteral("Nessuna attività rendicontata in Sez.1 - Dati di Consuntivo");
    m.sez1VuotaSaltaASez2 = true;
    // Without its row the section has no text, and an empty text has no
    // page: a whole print goes through it all the same.
    m.sez2SenzaRigaChiudeLaSezione = true;
    m.sez5CTipiDelRendiconto = true;
    m.sez5CControllaStruttura = false;
    return m;
}

}  // namespace

void StampaModelloR1(StatoStampaR1P& stato) { StampaModelloR1(stato, modelloP()); }
