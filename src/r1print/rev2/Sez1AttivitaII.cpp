#include "r1print/rev2/Sez1AttivitaII.h"

#include "r1print/rev2/PaginaII.h"
#include "r1print/rev2/StatoRendicontiII.h"

#include "r1print/oldm/Sez1Attivita.h"
#include "r1print/oldm/Sez1Intestazioni.h"

#include "core/ClientCompanyPredicates.h"
#include "core/Globals.h"

ModelloSez1 ModelloSez1II(StatoRendicontiII& stato) {
    ModelloSez1 modello = ModelloSez1Rendiconti();
    modello.rigaAFinePagina = false;
    modello.fineFoglio = [&stato](R1PageState&) { FinePagina(stato); };
    modello.decimiFondo = 195;
    modello.rigaInteraSopraFondo = true;
    modello.titoliInTondo = true;
    modello.notaDecurtazione = false;
    modello.approvatoGruppo17Direttiva1 = false;
    modello.massimoMacrovoci = 255;
    modello.blocchiInteriNelFoglio = true;
    modello.intestazioneOgniFoglio = true;
    return modello;
}

void StampaSez1Attivita(StatoRendicontiII& stato) {
    if (!stato.GestisceCommittenti)
        stato.GestisceCommittenti = PraticaGestisceCommittenti(g_CodDiret, g_AnnGest.toInt(), g_NumPratica);
    StampaSez1Attivita(static_cast<StatoRendiconti&>(stato), ModelloSez1II(stato));
}
