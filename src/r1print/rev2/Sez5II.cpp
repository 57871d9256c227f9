#include "r1print/rev2/Sez5II.h"

#include "r1print/rev2/StatoRendicontiII.h"

#include "r1print/current/Sez5AClientCompanies.h"
#include "r1print/current/Sez5ATraineeList.h"
#include "r1print/current/Sez5BTeacherList.h"
#include "r1print/current/Sez5CNotReported.h"
#include "r1print/kit/R1PagePrimitives.h"
#include "r1print/kit/R1Printer.h"

// The current M layout's lists with this form's values.

OpzioniElencoSez5 OpzioniElencoSez5II() {
    return {.domanda = DomandaStampa::FunzionarioODebug,
            .notaOrePresenza = false,
            .costoVuotoSeNonNumerico = false,
            .intercettaErrori = true,
            .testataUnaVoltaAlCambioGruppo = true,
            .barraTelefono = true};
}

void StampaElencoAllieviSez5A(StatoRendicontiII& stato, int x) { StampaSez5A(stato, true, x, OpzioniElencoSez5II()); }

void StampaIntestazioneSez5A(StatoRendicontiII& stato) { StampaTestataSez5(stato); }

void StampaChiusuraPaginaSez5A(const StatoRendicontiII& stato) { StampaFirmaPiePagina(stato); }

void StampaRiepilogoCommittentiSez5AII(R1PageState& stato, int x, std::optional<qint32> attivita) {
    PreparaStampanteR1(kl::Orientation::Portrait);
    StampaSez5ARiepilogoCommittenti(stato, x,
                                    {.domanda = DomandaStampa::FunzionarioODebug,
                                     .chiavePratica = false,
                                     .paginaDiSeguito = true,
                                     .attivita = attivita});
}

void StampaRiepilogoCommittentiSez5A(StatoRendicontiII& stato, int x) {
    StampaRiepilogoCommittentiSez5AII(stato, x, stato.AttivitaScelta);
}

void StampaSez5BDocenti(StatoRendicontiII& stato, int x) { StampaSez5B(stato, true, x, OpzioniElencoSez5II()); }

void StampaIntestazioneSez5B(StatoRendicontiII& stato) { StampaTestataSez5B(stato); }

void StampaChiusuraPaginaSez5B(const StatoRendicontiII& stato) { SaltoPaginaSez5B(stato); }

namespace {

// The M form's 5-C list prints its page number at 10.6 cm of the sheet.
constexpr double kXNumeroPaginaSez5C = 10.6;

}  // namespace

void StampaSez5CII(R1PageState& stato, double xNumeroPagina) {
    StampaSez5C(stato, {.numeriConSegno = true, .soloTestataModuloVuoto = true, .xNumeroPagina = xNumeroPagina});
}

void StampaSez5CAttivitaNonRendicontate(StatoRendicontiII& stato) { StampaSez5CII(stato, kXNumeroPaginaSez5C); }

void StampaIntestazioneSez5C(StatoRendicontiII& stato) { StampaTestataSez5C(stato); }

void ChiudiPaginaConFirma(StatoRendicontiII& stato) { SaltoPaginaSez5(stato, kXNumeroPaginaSez5C); }
