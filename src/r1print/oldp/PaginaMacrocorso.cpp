#include "r1print/oldp/PaginaMacrocorso.h"

#include "r1print/oldp/StatoRendicontiP.h"

#include "r1print/p/Sez1MacroCourseEndP.h"
#include "r1print/p/Sez1MacroCoursePageP.h"

#include "platform/base/AppError.h"

namespace {

OpzioniSez1MacrocorsoP opzioniPagina() {
    OpzioniSez1MacrocorsoP o;
    o.azioneSecondoStruttura = true;
    o.tipoInDebug = true;
    o.valoreAttesoSeCertificatoNull = true;
    o.elencoSecondoStruttura = true;
    o.approvatoGruppo17Sempre = true;
    return o;
}

}  // namespace

void StampaSez1Macrocorso(StatoRendicontiP& stato, qint32 IdAttivita, const QString& TipoAttivita) {
    StampaSez1Macrocorso(static_cast<StatoStampaR1P&>(stato), IdAttivita, TipoAttivita, opzioniPagina());
}

void IntestazioneSez1Macrocorso(const StatoRendicontiP& stato, const QString& TipoAttivita) {
    StampaIntestazioneSez1Macrocorso(stato, TipoAttivita, true);
}

double SommaAziendeCorsi60(const StatoRendicontiP& stato, const QString& TipoAttivita, const QString& NomeColonna,
                           bool ConDecurtazioni) {
    // The name goes into the query text: only the columns the page sums.
    if (NomeColonna != QLatin1String("ContribPubblico") && NomeColonna != QLatin1String("ContribPrivato"))
        throw kl::AppError(5, QStringLiteral("SommaAziendeCorsi60: colonna di AziendeCorsi non ammessa: \"%1\"")
                                  .arg(NomeColonna));
    return SommaContributiAziende(stato, TipoAttivita, NomeColonna, ConDecurtazioni);
}
