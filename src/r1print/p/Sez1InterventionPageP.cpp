#include "r1print/p/Sez1InterventionPageP.h"

#include "r1print/p/PFormState.h"
#include "r1print/p/Sez1RowsP.h"

#include "r1print/current/Sez1PageFlow.h"
#include "r1print/kit/R1Grid.h"
#include "r1print/kit/R1PagePrimitives.h"
#include "r1print/kit/R1Sez1Furniture.h"

#include "calc/ParameterReductionRules.h"
#include "core/Globals.h"
#include "platform/base/AppError.h"
#include "platform/base/VbConvert.h"
#include "platform/print/CurrentPrinter.h"

void StampaSez1Intervento(StatoStampaR1P& stato, const OpzioniSez1InterventoP& opzioni) {
    if (!stato.rsStampa) throw kl::AppError(91, kl::standardErrorDescription(91));
    // Two of its sources name their activity: the intervention is the
    // course-and-seat query's.
    const qint32 id = kl::CLng(stato.rsStampa->field("Qry_Corsi_Componenti.IDAttivita"));
    const bool riconosciutoVisibile = riconosciutoVisibileSez1(stato.rsStampa->field("Certificato"));
    PaginaSez1 pg = paginaSez1P(stato, StampaTestataSez1Intervento);
    if (opzioni.modello) opzioni.modello(pg.modello);
    kl::Printer& p = kl::printer();

    apriPaginaSez1(stato, 0);
    std::vector<CorsoSez1P> intervento =
        leggiCorsiSez1P(QStringLiteral("Select * from Corsi where IDAttivita=%1 and TipoAttivita='I'").arg(id));
    // Without its row the intervention's figures print empty, and there is
    // no approved parameter to have been reduced.
    const bool conRiga = !intervento.empty();
    if (!conRiga) intervento.push_back(CorsoSez1P{.id = id});
    StampaTestataSez1Intervento(stato);
    pg.modello.titoliColonne(stato, TitoliSez1::ConDurata);
    pg.y = kYInizioSez1;

    righeOreSez1P(pg, intervento, EtichettaSez1P::Nessuna);
    bloccoAllieviSez1P(pg, intervento, EtichettaSez1P::Nessuna);

    // The expected value on the line of its label.
    apriValoreAttesoSez1(pg, false);
    righeValoreAttesoSez1P(pg, intervento, EtichettaSez1P::Nessuna);
    chiudiValoreAttesoSez1(stato);

    apriSpesaSez1(pg);
    const TotaliSpesaSez1P totali =
        righeSpesaSez1P(pg, id, riconosciutoVisibile, RiconosciutoSez1P::DalleLire, {}, opzioni.senzaApprovato);
    // On a model that keeps them whole, the totals (an intervention has no
    // other co-financing), the signatures and the officials' block each go
    // to a new sheet rather than reach its foot.
    altroCofinanziamentoETotaliSez1P(pg, totali, riconosciutoVisibile, 0);

    const double riga = p.textHeight();
    saltoSeBloccoOltreSez1(pg, 850.5 + 2 * riga + 567);
    StampaFirmeSoggettoAttuatore(stato.OffsetX, p.currentY() + 850.5, 567);
    saltoSeBloccoOltreSez1(pg, 1.5 * kTwipsPerCm + 100 + 3 * riga);
    apriEsitiSez1P(pg);
    stampaPuntiniEsitiSez1(pg);

    if (pg.modello.notaDecurtazione && conRiga && RicavaDecurtazioneParametro(id) == QLatin1String("S"))
        stampaNotaDecurtazioneSez1();
    chiudiFoglioSez1(pg);
}
