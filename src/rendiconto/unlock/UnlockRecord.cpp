#include "rendiconto/unlock/UnlockRecord.h"

#include "core/DatabaseHandles.h"
#include "core/Globals.h"
#include "core/ReplyFields.h"
#include "core/SqlLiterals.h"
#include "platform/base/AppError.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"
#include "services/UnlockServices.h"

QDate DataCentrale(const QString& testo) { return DataDiRisposta(testo).valore.value_or(QDate()); }

namespace unlock_record {

QString righeDellaData(const QDate& data, const QString& tabella = QStringLiteral("SbloccoPratica")) {
    return QStringLiteral(" FROM ") + tabella + QStringLiteral(" WHERE ConvChiaveUtente = ") + sqlTesto(g_NumPratica) +
           QStringLiteral(" AND DataRichiestaSblocco = ") + LetteraleData(data);
}

const QString kDaApplicare = QStringLiteral("SbloccoDaApplicare");

}  // namespace unlock_record

bool AggiornaSbloccoPratica(const RecordSbloccoCentrale& centrale) {
    const QDate data = DataCentrale(centrale.DataRichiesta);
    const QDate sblocco = DataCentrale(centrale.DataSblocco);
    bool numero = false;
    const int stato = centrale.Stato.trimmed().toInt(&numero);
    if (!data.isValid() || !numero || (!centrale.DataSblocco.isEmpty() && !sblocco.isValid())) return false;
    try {
        const auto rs = databaseAperto(g_dbKL5500)
                            .openRecordset(QStringLiteral("SELECT *") + unlock_record::righeDellaData(data),
                                           kl::RecordsetType::Dynaset);
        if (rs->eof()) {
            rs->addNew();
            rs->setField("ConvChiaveUtente", g_NumPratica);
            rs->setField("DataRichiestaSblocco", data);
            if (sblocco.isValid()) rs->setField("DataSbloccoPratica", sblocco);
        } else {
            rs->edit();
        }
        rs->setField("StatoSblocco", centrale.Stato);
        rs->setField("TipologiaSblocco", centrale.Tipologia);
        rs->setField("Motivazione", centrale.Motivazione);
        if (stato == 5) rs->setField("DataSbloccoPratica", data);
        rs->update();
        return true;
    } catch (const kl::AppError&) {
        return false;
    }
}

void RimuoviRichiestaSblocco(const QString& dataRichiesta) {
    kl::Database& db = databaseAperto(g_dbKL5500);
    kl::Transaction transazione(db);
    db.execute(QStringLiteral("DELETE *") + unlock_record::righeDellaData(DataCentrale(dataRichiesta)),
               kl::FailOnError);
    TogliSbloccoDaApplicare(DataCentrale(dataRichiesta));
    transazione.commit();
}

void SegnaSbloccoDaApplicare(const QDate& dataRichiesta) {
    if (SbloccoDaApplicare(dataRichiesta)) return;
    databaseAperto(g_dbKL5500)
        .execute(QStringLiteral("INSERT INTO SbloccoDaApplicare (ConvChiaveUtente, DataRichiestaSblocco) VALUES (") +
                     sqlTesto(g_NumPratica) + QStringLiteral(", ") + LetteraleData(dataRichiesta) + u')',
                 kl::FailOnError);
}

void TogliSbloccoDaApplicare(const QDate& dataRichiesta) {
    databaseAperto(g_dbKL5500)
        .execute(QStringLiteral("DELETE *") + unlock_record::righeDellaData(dataRichiesta, unlock_record::kDaApplicare),
                 kl::FailOnError);
}

bool SbloccoDaApplicare(const QDate& dataRichiesta) {
    const auto rs = databaseAperto(g_dbKL5500)
                        .openRecordset(QStringLiteral("SELECT Count(*)") +
                                           unlock_record::righeDellaData(dataRichiesta, unlock_record::kDaApplicare),
                                       kl::RecordsetType::Snapshot);
    return rs->field(0).numberValue() > 0;
}
