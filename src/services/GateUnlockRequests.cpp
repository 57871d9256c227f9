#include "services/GateUnlockRequests.h"

#include "core/DatabaseHandles.h"
#include "core/Globals.h"
#include "core/MessageLines.h"
#include "core/ReplyFields.h"
#include "core/SqlLiterals.h"
#include "platform/base/AppError.h"
#include "platform/base/Variant.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Dialogs.h"
#include "services/UnlockServices.h"

namespace {

// The gate's calls: production only, no motivation.
constexpr OpzioniServiziSblocco kServiziCancello{.sceltaDatabase = false, .conMotivo = false};

}  // namespace

namespace gate_unlock {

bool inCorso(const RecordSbloccoCentrale& record) {
    return record.Stato == QLatin1String("1") || record.Stato == QLatin1String("2");
}

// The line naming the field of a read record that the gate cannot act on:
// a state that is none of the five, or a request in progress whose date,
// sent back to cancel it, is not a whole date dd/mm/yyyy. Empty when the
// record can be used; the state is then kept without blanks around it.
QString campoRifiutato(RecordSbloccoCentrale& record) {
    if (!record.Stato.isEmpty()) {
        const CampoLetto<QString> stato = StatoSbloccoLetto(record.Stato);
        if (!stato) return RigaCampoSblocco(QStringLiteral("stato della richiesta"), record.Stato, stato.motivo);
        record.Stato = *stato;
    }
    if (inCorso(record)) {
        const CampoLetto<QDate> data = DataDiRisposta(record.DataRichiesta);
        if (!data) return RigaCampoSblocco(QStringLiteral("data della richiesta"), record.DataRichiesta, data.motivo);
    }
    return QString();
}

}  // namespace gate_unlock

QString VerificaRichiestaSblocco(FinestraServizi& finestra, RecordSbloccoCentrale& record) {
    // Read into a copy: a read that fails, or gives a record the gate
    // cannot act on, leaves the record as it was.
    RecordSbloccoCentrale letto = record;
    const bool riuscita = LeggiRecordCentrale(finestra, letto, kServiziCancello);
    const QString rifiuto = riuscita ? gate_unlock::campoRifiutato(letto) : QString();
    if (!riuscita || !rifiuto.isEmpty()) {
        QStringList righe{
            QStringLiteral("A causa di una anomalia non è possibile verificare se per la pratica "
                           "selezionata sia in corso una richiesta di sblocco.")};
        if (!rifiuto.isEmpty()) righe << rifiuto + u'.';
        righe << QStringLiteral(
            "E' possibile ripetere l'operazione, se il problema persiste contattare l'assistenza "
            "riportando questo messaggio.");
        kl::MsgBox(righeMessaggio(righe), kl::vbInformation, QStringLiteral("Controllo non effettuato"));
        return QStringLiteral("Controllo non effettuabile");
    }
    record = letto;
    if (record.Stato != QLatin1String("1") && record.Stato != QLatin1String("2"))
        return QStringLiteral("Richiesta non presente");
    if (record.Tipologia == QLatin1String("CO")) return QStringLiteral("Richiesta di sblocco del Consuntivo");
    if (record.Tipologia == QLatin1String("RE")) return QStringLiteral("Richiesta di sblocco del Rendiconto");
    if (record.Tipologia == QLatin1String("RC"))
        return QStringLiteral("Richiesta di sblocco del Consuntivo e del Rendiconto");
    return QString();
}

bool AnnullaRichiestaSblocco(FinestraServizi& finestra, RecordSbloccoCentrale& record) {
    // Only the request as read is cancelled: its date goes back to the
    // server, and the read-back must show that same request.
    const std::optional<QDate> richiesta = DataDiRisposta(record.DataRichiesta).valore;
    if (!richiesta) return false;
    try {
        if (!ScriviRecordCentrale(finestra, QStringLiteral("UPDATE"), record.DataRichiesta, record.Tipologia,
                                  QStringLiteral("4"), QString(), kServiziCancello))
            return false;
        if (!LeggiRecordCentrale(finestra, record, kServiziCancello)) return false;
        if (record.Stato != QLatin1String("4")) return false;
        if (DataDiRisposta(record.DataRichiesta).valore != richiesta) return false;
        return RegistraSbloccoPratica(record);
    } catch (const kl::AppError&) {
        return false;
    }
}

bool RegistraSbloccoPratica(const RecordSbloccoCentrale& record) {
    try {
        // Both dates only as whole dates dd/mm/yyyy, never one guessed
        // from a two-digit year.
        const std::optional<QDate> richiesta = DataDiRisposta(record.DataRichiesta).valore;
        if (!richiesta) return false;
        std::optional<QDate> sblocco;
        if (!record.DataSblocco.isEmpty()) {
            sblocco = DataDiRisposta(record.DataSblocco).valore;
            if (!sblocco) return false;
        }
        const kl::Variant dataRichiesta(*richiesta);
        const auto rs = databaseAperto(g_dbKL5500)
                            .openRecordset(QStringLiteral("SELECT * FROM SbloccoPratica WHERE ConvChiaveUtente = ") +
                                               sqlTesto(g_NumPratica) + QStringLiteral(" AND DataRichiestaSblocco = ") +
                                               LetteraleData(*richiesta),
                                           kl::RecordsetType::Dynaset);
        if (rs->eof()) {
            rs->addNew();
            rs->setField("ConvChiaveUtente", g_NumPratica);
            rs->setField("DataRichiestaSblocco", dataRichiesta);
            if (!record.DataSblocco.isEmpty()) rs->setField("DataSbloccoPratica", kl::Variant(*sblocco));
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
