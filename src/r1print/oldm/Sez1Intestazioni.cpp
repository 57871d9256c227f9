#include "r1print/oldm/Sez1Intestazioni.h"

#include "r1print/oldm/StatoRendiconti.h"

#include "r1print/kit/R1Grid.h"
#include "r1print/kit/R1PageEnd.h"
#include "r1print/kit/R1Sez1Furniture.h"

namespace {

const QString kMaturato = QStringLiteral("MATURATO");

}  // namespace

bool AttivitaConValoreAtteso(qint32 /*IdAttivita*/, int ProgrAccorp) {
    return ControllaStrutturaDirettiva(ProgrAccorp);
}

void StampaColonneAllievi(const StatoRendiconti& stato, double Y) { StampaAllieviPerSesso(stato, Y); }

void StampaIntestazioneColonne(StatoRendiconti& stato, bool ConDurata) {
    StampaTitoliColonneSez1(stato, ConDurata, kMaturato);
}

void ChiudiPagina(StatoRendiconti& stato) { SaltoPagina(stato, true); }

void StampaTestataAttivita(const StatoRendiconti& stato) { StampaTestataSez1Attivita(stato); }

void StampaTestataIntervento(const StatoRendiconti& stato) { StampaTestataSez1Intervento(stato); }

double PosizioneAllineata(const QString& Testo, double X, const QString& Allineamento) {
    return StampaAllineato(Testo, X, Allineamento);
}

ModelloSez1 ModelloSez1Rendiconti() { return ModelloSez1{true, kMaturato}; }

PaginaSez1 PaginaSez1Rendiconti(StatoRendiconti& stato, std::function<void(const R1PageState&)> testata) {
    return PaginaSez1{stato, std::move(testata), 0, ModelloSez1Rendiconti()};
}
