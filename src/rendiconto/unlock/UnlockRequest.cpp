#include "rendiconto/unlock/UnlockRequest.h"

#include "core/DatabaseHandles.h"
#include "core/FieldProcedures.h"
#include "core/Globals.h"
#include "core/SqlLiterals.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

RichiestaSbloccoLocale CaricaUltimaRichiesta() {
    const auto rs =
        databaseAperto(g_dbKL5500)
            .openRecordset(QStringLiteral(
                               "SELECT SbloccoPratica.TipologiaSblocco, SbloccoPratica.DataRichiestaSblocco, "
                               "SbloccoPratica.StatoSblocco, SbloccoStato.Descrizione, SbloccoPratica.Motivazione "
                               "FROM SbloccoPratica INNER JOIN SbloccoStato ON SbloccoPratica.StatoSblocco = "
                               "SbloccoStato.StatoSblocco WHERE SbloccoPratica.ConvChiaveUtente = ") +
                               sqlTesto(g_NumPratica) +
                               QStringLiteral(" ORDER BY SbloccoPratica.DataRichiestaSblocco DESC"),
                           kl::RecordsetType::Snapshot);
    if (rs->eof()) return {};
    return {CampoInStringa(rs->field("TipologiaSblocco"), QStringLiteral("str")),
            CampoInStringa(rs->field("DataRichiestaSblocco"), QStringLiteral("date")),
            CampoInStringa(rs->field("StatoSblocco"), QStringLiteral("str")),
            CampoInStringa(rs->field("Descrizione"), QStringLiteral("str")),
            CampoInStringa(rs->field("Motivazione"), QStringLiteral("str"))};
}

QString DescrizioneStatoSblocco(const QString& stato) {
    const auto rs = databaseAperto(g_dbKL5500)
                        .openRecordset(QStringLiteral("SELECT Descrizione FROM SbloccoStato WHERE StatoSblocco = ") +
                                           sqlTesto(stato),
                                       kl::RecordsetType::Snapshot);
    return rs->eof() ? QString() : CampoInStringa(rs->field("Descrizione"), QStringLiteral("str"));
}

namespace unlock_request {

GruppoSblocco* gruppo(RiquadriSblocco& riquadri, const QString& tipo) {
    if (tipo == QLatin1String("RE")) return &riquadri.RE;
    if (tipo == QLatin1String("RC")) return &riquadri.RC;
    if (tipo == QLatin1String("CO")) return &riquadri.CO;
    return nullptr;
}

}  // namespace unlock_request

void MostraUltimaRichiesta(RiquadriSblocco& riquadri, const RichiestaSbloccoLocale& ultima) {
    if (ultima.Tipologia.isEmpty()) {
        riquadri = {};
        return;
    }
    if (GruppoSblocco* g = unlock_request::gruppo(riquadri, ultima.Tipologia))
        *g = {ultima.DataRichiesta, ultima.DescrizioneStato, ultima.Motivazione};
}

void AbilitaComandiSblocco(ComandiSblocco& comandi, const RichiestaSbloccoLocale& ultima) {
    const QString& stato = ultima.Stato;
    if (stato == QLatin1String("1") || stato == QLatin1String("2")) {
        comandi.RichiestaRE = comandi.RichiestaRC = comandi.RichiestaCO = false;
        comandi.ScaricaRE = ultima.Tipologia == QLatin1String("RE");
        comandi.ScaricaRC = ultima.Tipologia == QLatin1String("RC");
        comandi.ScaricaCO = ultima.Tipologia == QLatin1String("CO");
        return;
    }
    if (!ultima.Tipologia.isEmpty() && stato != QLatin1String("3") && stato != QLatin1String("4") &&
        stato != QLatin1String("5"))
        return;
    if (g_RendicontoTrasmesso) {
        comandi.RichiestaRE = comandi.RichiestaRC = true;
        comandi.RichiestaCO = g_Autocertificato != QLatin1String("S");
    } else {
        comandi.RichiestaRE = comandi.RichiestaRC = false;
        comandi.RichiestaCO = g_ConsuntivoStampato || g_RevisoreRichiesto;
    }
    comandi.ScaricaRE = comandi.ScaricaRC = comandi.ScaricaCO = false;
}
