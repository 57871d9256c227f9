#pragma once

#include <functional>

class FinestraRendiconti;
struct CopieScarico;

// The update command of the final-report window (CmdAggiorna) on the
// working-context dossier. Refuses (information icon, title "Aggiornamento
// pratica non effettuabile.") a dossier whose R/1 was printed in its
// definitive form, whose consuntivo was printed (except under directive 57
// of 2006 when some course lacks its characteristics: then told, title
// "Aggiornamento pratica consentito per assenza caratteristiche.", and the
// update keeps the recorded consuntivo and riconosciuto states,
// g_ModoAggiornaRendiconti = the dossier), or for which an auditor was
// requested (the exception passes over it). Otherwise `scegli` shows the
// choice window, which leaves its answer in g_SceltaScarico:
//  - "AggiornamentoStandard": after a Yes to "ATTENZIONE", the final-report
//    data download forced (ScaricoDati, g_FormChiamante
//    "FrmRendiconti_Aggiornamento"), its result not used;
//  - "ScaricoDati40": after a Yes to "Conferma scarico", the wait panel
//    shown and the window disabled (`abilita` false) around the re-download
//    of the transmitted consuntivo (copies kept in `copie`), then the
//    normal pointer, the panel hidden and the window enabled again;
//  - anything else: nothing.
void AggiornaPraticaRendiconti(FinestraRendiconti& finestra, CopieScarico& copie, const std::function<void()>& scegli,
                               const std::function<void(bool)>& abilita);
