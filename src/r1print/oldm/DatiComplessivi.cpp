#include "r1print/oldm/DatiComplessivi.h"

#include "r1print/oldm/RendicontiPrimitives.h"
#include "r1print/oldm/Sez1Intestazioni.h"
#include "r1print/oldm/StatoRendiconti.h"

#include "r1print/current/OverallDataPage.h"
#include "r1print/current/Sez1PageFlow.h"
#include "r1print/kit/R1Grid.h"
#include "r1print/kit/R1PagePrimitives.h"

#include "core/ClientCompanyPredicates.h"
#include "core/DatabaseHandles.h"
#include "core/DirectiveStructureMessage.h"
#include "core/FieldProcedures.h"
#include "core/Globals.h"
#include "core/RecordLines.h"
#include "core/SqlLiterals.h"
#include "platform/base/AppError.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Recordset.h"
#include "platform/print/CurrentPrinter.h"

namespace {

const QString kCinque = QString(5, QLatin1Char(' '));

const kl::Recordset& totale(const std::unique_ptr<kl::Recordset>& rs) {
    if (!rs) throw kl::AppError(91, kl::standardErrorDescription(91));
    return *rs;
}

// A figure five wide: blanks for Null, a longer one unpadded.
QString cinque(const kl::Variant& valore) { return valore.isNull() ? kCinque : numeroSez1(valore, 5); }

}  // namespace

void StampaDatiComplessivi(StatoRendiconti& stato) {
    kl::Printer& p = kl::printer();
    apriPaginaSez1(stato, -113.4);
    StampaTitoloDatiComplessivi(stato);
    StampaIntestazioneColonne(stato, true);
    // A continued page repeats the page's own title: it has no activity.
    PaginaSez1 pg = PaginaSez1Rendiconti(stato, StampaTitoloDatiComplessivi);
    pg.y = kYInizioSez1;
    const bool visibile = g_Autocertificato == QLatin1String("S");

    StampaOreDatiComplessivi(pg, visibile, [&] { cellaSez1(pg, 7.4, cinque(totale(stato.RsOre).field(0))); });
    StampaAllieviDatiComplessivi(pg, visibile, [&] {
        const kl::Recordset& allievi = totale(stato.RsAllievi);
        cellaSez1(pg, 7.4,
                  allievi.field(1).isNull()
                      ? kCinque
                      : numeroSez1(kl::Variant(CampoInNumero(allievi.field(0)) + CampoInNumero(allievi.field(1))), 5));
    });
    StampaValoreAttesoDatiComplessivi(pg, false);
    StampaSpesaDatiComplessivi(pg, visibile,
                               {.approvatiDeiMacrocorsi = false,
                                .approvatoGruppo17 = true,
                                .approvatoVuoto = CompletaConSpazi(QStringLiteral(" "), 18),
                                .riconosciutoPerGruppo = true});
    StampaContributiDatiComplessivi(stato);

    StampaFirmaSoggettoAttuatore(stato.OrigineX, p.currentY() + 850.5, 567);
    if (visibile) StampaFirmaRevisore(stato.OrigineX, p.currentY() + 850.5, 567);
    ChiudiPagina(stato);
}
