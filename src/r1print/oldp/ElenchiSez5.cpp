#include "r1print/oldp/ElenchiSez5.h"

#include "r1print/oldp/StatoRendicontiP.h"

#include "r1print/current/Sez5AClientCompanies.h"
#include "r1print/current/Sez5ATraineeList.h"
#include "r1print/current/Sez5BTeacherList.h"
#include "r1print/current/Sez5CNotReported.h"
#include "r1print/kit/R1PagePrimitives.h"

// The current M layout's lists with this form's values.

OpzioniElencoSez5 OpzioniElencoAllieviP() {
    return {.domanda = DomandaStampa::Mai,
            .notaOrePresenza = false,
            .costoVuotoSeNonNumerico = false,
            .intercettaErrori = false,
            .testataUnaVoltaAlCambioGruppo = false,
            .barraTelefono = false,
            .domandaPaginaNonPiena = std::nullopt};
}

OpzioniElencoSez5 OpzioniElencoDocentiP() {
    return {.domanda = DomandaStampa::FunzionarioODebug,
            .notaOrePresenza = false,
            .costoVuotoSeNonNumerico = false,
            .intercettaErrori = true,
            .testataUnaVoltaAlCambioGruppo = true,
            .barraTelefono = false,
            .domandaPaginaNonPiena = DomandaStampa::Mai};
}

void StampaSez5AAllievi(StatoRendicontiP& stato, bool Riempi, int X0) {
    StampaSez5A(stato, Riempi, X0, OpzioniElencoAllieviP());
}

void IntestazioneSez5A(StatoRendicontiP& stato) { StampaTestataSez5(stato); }

void StampaSez5ACommittenti(StatoRendicontiP& stato, int MargineSinistro) {
    StampaSez5ARiepilogoCommittenti(static_cast<R1PageState&>(stato), MargineSinistro,
                                    {.domanda = DomandaStampa::Mai,
                                     .chiavePratica = false,
                                     .paginaDiSeguito = true,
                                     .attivita = std::nullopt});
}

void StampaSez5BDocenti(StatoRendicontiP& stato, bool Dettagli, int X0) {
    StampaSez5B(stato, Dettagli, X0, OpzioniElencoDocentiP());
}

void IntestazioneSez5B(StatoRendicontiP& stato) { StampaTestataSez5B(stato); }

void ChiudiPaginaDocenti(const StatoRendicontiP& stato) { SaltoPaginaSez5B(stato); }

QString DescrizioneTipoDocente(int TipoDocente) { return DescrizioneTipoDocentiPlurale(TipoDocente); }

void StampaSez5CNonRendicontate(StatoRendicontiP& stato) { StampaSez5C(stato, {.numeriConSegno = true}); }

void IntestazioneSez5C(StatoRendicontiP& stato) { StampaTestataSez5C(stato); }
