#include "r1print/oldp/ArrediPagina.h"

#include "r1print/oldp/StatoRendicontiP.h"

#include "r1print/current/Sez5CNotReported.h"
#include "r1print/kit/R1PagePrimitives.h"
#include "r1print/kit/R1Sez1Furniture.h"

#include "core/ValueConversions.h"

void IntestazionePagina(const StatoRendicontiP& stato) { StampaIntestazionePagina(stato); }

void FinePagina(StatoRendicontiP& stato) { SaltoPaginaSez5(stato); }

void ChiudiPaginaAllievi(const StatoRendicontiP& stato) { StampaFirmaPiePagina(stato); }

QString TestoCampo(const kl::Variant& valore) { return ValoreInStringa(valore); }

bool AttivitaConImporti(int ProgrAccorp) { return ControllaStrutturaDirettiva(ProgrAccorp); }
