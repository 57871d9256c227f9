#include "services/GateUnlockRequests.h"

#include "core/DatabaseHandles.h"
#include "core/Globals.h"
#include "core/MessageLines.h"
#include "core/SqlLiterals.h"
#include "platform/base/AppError.h"
#include "platform/base/Variant.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Dialogs.h"
#include "services/UnlockServices.h"

namespace {

// The gate's calls: production only, no motivation.
constexpr OpzioniServiziSblocco kServiziCancello{.sceltaDatabase = false, .conMotivo = false};

}  // namespace

QString VerificaRichiestaSblocco(FinestraServizi& finestra, RecordSbloccoCentrale& record) {
    if (!LeggiRecordCentrale(finestra, record, kServiziCancello)) {
        kl::MsgBox(righeMessaggio({QStringLiteral("A causa di una anomalia non è possibile verificare se per la "
                                                  "pratica selezionata sia in corso una richiesta di sblocco."),
                                   QStringLiteral("E' possibile ripetere l'operazione, se il problema persiste "
                                                  "contattare l'assistenza riportando questo messaggio.")}),
                   kl::vbInformation, QStringLiteral("Controllo non effettuato"));
        return QStringLiteral("Controllo non effettuabile");
    }
    if (record.Stato != QLatin1String("1") && record.Stato != QLatin1String("2"))
        return QStringLiteral("Richiesta non presente");
    if (record.Tipologia == QLatin1String("CO")) return QStringLiteral("Richiesta di sblocco del Consuntivo");
    if (record.Tipologia == QLatin1String("RE")) return QStringLiteral("Richiesta di sblocco del Rendiconto");
    if (record.Tipologia == QLatin1String("RC"))
        return QStringLiteral("Richiesta di sblocco del Consuntivo e del Rendiconto");
    return QString();
}

bool AnnullaRichiestaSblocco(FinestraServizi& finestra, RecordSbloccoCentrale& record) {
    try {
        if (!ScriviRecordCentrale(finestra, QStringLiteral("UPDATE"), record.DataRichiesta, record.Tipologia,
                                  QStringLiteral("4"), QString(), kServiziCancello))
            return false;
        if (!LeggiRecordCentrale(finestra, record, kServiziCancello)) return false;
        if (record.Stato != QLatin1String("4")) return false;
        return RegistraSbloccoPratica(record);
    } catch (const kl::AppError&) {
        return false;
    }
}

bool RegistraSbloccoPratica(const RecordSbloccoCentrale& record) {
    try {
        const kl::Variant dataRichiesta = kl::CDate(kl::Variant(record.DataRichiesta));
        const auto rs = databaseAperto(g_dbKL5500)
                            .openRecordset(QStringLiteral("SELECT * FROM SbloccoPratica WHERE ConvChiaveUtente = ") +
                                               sqlTesto(g_NumPratica) + QStringLiteral(" AND DataRichiestaSblocco = ") +
                                               LetteraleData(dataRichiesta.toDateTime().date()),
                                           kl::RecordsetType::Dynaset);
        if (rs->eof()) {
            rs->addNew();
            rs->setField("ConvChiaveUtente", g_NumPratica);
            rs->setField("DataRichiestaSblocco", dataRichiesta);
            if (!record.DataSblocco.isEmpty())
                rs->setField("DataSbloccoPratica", kl::CDate(kl::Variant(record.DataSblocco)));
            rs->setField("TipologiaSblocco", record.Tipologia);
            // The table requires a motivation: a new row takes the central
            // request's own.
            rs->setField("Motivazione", record.Motivazione);
        } else {
            rs->edit();
        }
        rs->setField("StatoSblocco", record.Stato);
        rs->update();
        return true;
    } catch (const kl::AppError&) {
        return false;
    }
}
