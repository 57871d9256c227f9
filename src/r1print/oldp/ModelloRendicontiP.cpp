#include "r1print/oldp/ModelloRendicontiP.h"

#include "r1print/oldp/DatiComplessiviConvenzione.h"
#include "r1print/oldp/ElenchiSez5.h"
#include "r1print/oldp/PaginaMacrocorso.h"
#include "r1print/oldp/PagineSez1.h"
#include "r1print/oldp/RelazioneSez2.h"
#include "r1print/oldp/StatoRendicontiP.h"
#include "r1print/oldp/VersamentoSez34.h"

#include "r1print/current/R1PrintDriver.h"
#include "r1print/p/PFormOptions.h"
#include "r1print/p/Sez1ProjectWalkP.h"

namespace {

StatoRendicontiP& rendiconti(R1PageState& stato) { return static_cast<StatoRendicontiP&>(stato); }

ModelloR1 modello() {
    ModelloR1 m;
    m.frontespizio = [](R1PageState& s) { StampaFrontespizio(rendiconti(s)); };
    m.sez1Attivita = [](R1PageState& s) { StampaSez1Attivita(rendiconti(s)); };
    m.sez1Progetti = [](R1PageState& s) {
        return StampaSez1Progetti(rendiconti(s), [](StatoStampaR1P& p, qint32 IdAttivita, const QString& tipo) {
            StampaSez1Macrocorso(static_cast<StatoRendicontiP&>(p), IdAttivita, tipo);
        });
    };
    m.sez1Intervento = [](R1PageState& s) { StampaSez1Intervento(rendiconti(s)); };
    m.totaliDatiComplessivi = [](R1PageState& s) { rendiconti(s).apriTotaliDatiComplessivi(); };
    m.datiComplessivi = [](R1PageState& s) { StampaDatiComplessivi(rendiconti(s)); };
    m.chiudiTotaliDatiComplessivi = [](R1PageState& s) { rendiconti(s).chiudiTotali(); };
    m.sez2 = [](R1PageState& s) { StampaSez2(rendiconti(s)); };
    m.sez34 = [](R1PageState& s) { StSezione3_4(rendiconti(s)); };
    m.sez5A = [](R1PageState& s) { StampaSez5AAllievi(rendiconti(s), true, 0); };
    m.riepilogoCommittenti = [](R1PageState& s) { StampaSez5ACommittenti(rendiconti(s), 0); };
    m.sez5B = [](R1PageState& s) { StampaSez5BDocenti(rendiconti(s), true, 0); };
    m.sez5C = [](R1PageState& s) { StampaSez5CNonRendicontate(rendiconti(s)); };
    m.avvisiRigaComandoDebug = false;
    m.progettiL2OperazioniP = false;
    m.attesa = kAttesaP;
    m.avvisoAperturaDebug = QStringLiteral("Salviamo l'Amazzonia (questo messaggio serve solo in Run Time).");
    m.messaggioSez1Vuota = QStringLiteral("Nessuna attività rendicontata in Sez.1 - Dati di Consuntivo");
    m.sez1VuotaSaltaASez2 = true;
    m.sez5CTipiDelRendiconto = true;
    // The list of the activities not reported needs no structure.
    m.sez5CControllaStruttura = false;
    return m;
}

}  // namespace

void StampaModelloR1(StatoRendicontiP& stato) { StampaModelloR1(stato, modello()); }
