#include "rendiconto/recognition/windows/RecognitionWindows.h"

#include "checklists/windows/CheckList.h"
#include "registers/windows/RevAnagrafe.h"
#include "registers/windows/RevSele.h"
#include "rendiconto/recognition/windows/Riconosciuto.h"
#include "rendiconto/recognition/windows/SituazioneCorsiRicon.h"
#include "rendiconto/review/windows/Rendicon.h"
#include "selection/windows/Sez1_SelCorso.h"

void RegistraFinestreRiconosciuto() {
    Sez1_SelCorso::impostaSituazioneRiconosciuto([]() -> kl::Window& { return SituazioneCorsiRicon::instance(); });
    Riconosciuto::impostaFinestra(Riconosciuto::Finestra::Rendicon, [] { Rendicon::instance().showModal(); });
    Riconosciuto::impostaFinestra(Riconosciuto::Finestra::CheckList, [] { CheckList::instance().showModal(); });
    Riconosciuto::impostaFinestra(Riconosciuto::Finestra::RevAnagrafe, [] { RevAnagrafe::instance().showModal(); });
    Riconosciuto::impostaFinestra(Riconosciuto::Finestra::RevSele, [] { RevSele::instance().showModal(); });
    CheckList::impostaElencoCorsi([] { SituazioneCorsiRicon::instance().showModal(); });
}
