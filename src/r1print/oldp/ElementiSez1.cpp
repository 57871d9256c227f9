#include "r1print/oldp/ElementiSez1.h"

#include "r1print/oldp/StatoRendicontiP.h"

#include "r1print/p/Sez1Tables.h"

#include "r1print/kit/R1PageEnd.h"
#include "r1print/kit/R1Sez1Furniture.h"

void StampaIntestazioneTabella(StatoRendicontiP& stato, bool conOre) {
    StampaTabellaOre(stato, conOre, OpzioniTabellaOre{.grassettoSenzaColonne = true, .gruppiInRiga = true});
}

void StampaIntestazioneAllievi(StatoRendicontiP& stato, double y) { StampaTabellaAllievi(stato, y); }

void StampaPiePagina(StatoRendicontiP& stato) { SaltoPagina(stato, true); }

// serves: IntestazioneSez1Attivita
void StampaIntestazioneAttivita(const StatoRendicontiP& stato) { StampaTestataSez1Attivita(stato); }

void StampaIntestazioneIntervento(const StatoRendicontiP& stato) { StampaTestataSez1Intervento(stato); }
