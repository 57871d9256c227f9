#include "calc/PartialMaturati.h"

#include "calc/PartialMaturatiSupport.h"
#include "core/Globals.h"
#include "core/LocalReads.h"
#include "platform/base/AppError.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Recordset.h"

using namespace partial_maturati_detail;

namespace partial_budgets_detail {

struct Preventivo {
    QString caricatore;
    QString tabella;         // the table written
    QString mappatura;       // the macro mapping read
    QString titoloErrore;    // title of the trapped-error message
    QString titoloMancante;  // empty: an item without mapping is skipped
};

bool caricaPreventivi(const Preventivo& p) {
    try {
        // Several stages of one item can be approved: item and stage order.
        const auto rs = snapshotLocale(
            QStringLiteral("SELECT A.Cod_Gruppo, A.Cod_Spesa, A.TotEuro FROM Corsi_Spese_Approvate AS A INNER JOIN "
                           "Centri_di_Costo AS CC ON A.Cod_Gruppo = CC.Cod_Gruppo WHERE CC.Concorre_Calcolo = 'S' "
                           "AND A.IdAttivita = ") +
            QString::number(g_IdAttivita) +
            QStringLiteral(" ORDER BY A.Cod_Gruppo, A.Cod_Spesa, A.StatoAvanzamentoSpesa"));
        std::optional<RigheParziali> righe;
        for (; !rs->eof(); rs->moveNext()) {
            const int codGruppo = kl::CByte(rs->field(u"Cod_Gruppo"));
            const int codSpesa = kl::CByte(rs->field(u"Cod_Spesa"));
            const auto mappa = macrovoce(p.mappatura, codGruppo, codSpesa);
            if (!mappa) {
                if (p.titoloMancante.isEmpty()) continue;
                macrovociMancanti(g_IdAttivita, p.titoloMancante);
                rs->close();
                return false;
            }
            const double totEuro = kl::CDbl(rs->field(u"TotEuro"));
            if (!righe) righe.emplace(p.tabella);
            righe->inserisci(g_IdAttivita, codGruppo, codSpesa, mappa->first, 0, totEuro);
        }
        rs->close();
        return true;
    } catch (const kl::AppError& e) {
        erroreCaricamento(p.caricatore, p.titoloErrore, e);
        return false;
    }
}

}  // namespace partial_budgets_detail

using namespace partial_budgets_detail;

bool CaricaPreventiviParziali() {
    return caricaPreventivi({QStringLiteral("CaricaPreventiviParziali"), QStringLiteral("TblMaturatiParziali"),
                             QStringLiteral("CdC_Ms"), kTitoloErroreMessaggio,
                             QStringLiteral("Calcolo preventivi sulle macrovoci di spesa a rendiconto")});
}

bool CaricaMaturatiParzialiAttivita() {
    return caricaPreventivi({QStringLiteral("CaricaMaturatiParzialiAttivita"),
                             QStringLiteral("TblMaturatiParzialiAttivita"), QStringLiteral("CdC_Ms_Attivita"),
                             kTitoloErroreMessaggio, QString()});
}

bool CaricaMaturatiParzialiAziende() {
    return caricaPreventivi({QStringLiteral("CaricaMaturatiParzialiAziende"),
                             QStringLiteral("TblMaturatiParzialiAziende"), QStringLiteral("Cdc_Ms_Azienda"),
                             kTitoloErrore, QString()});
}
