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

QString CampoSbloccoRifiutato(const RecordSbloccoCentrale& centrale) {
    const CampoLetto<QString> stato = StatoSbloccoLetto(centrale.Stato);
    if (!stato) return RigaCampoSblocco(QStringLiteral("stato della richiesta"), centrale.Stato, stato.motivo);
    const CampoLetto<QDate> data = DataDiRisposta(centrale.DataRichiesta);
    if (!data) return RigaCampoSblocco(QStringLiteral("data della richiesta"), centrale.DataRichiesta, data.motivo);
    // The type and the motivation go to their columns as received: any
    // text that fits them, never cut; the columns' own rules (both
    // required) judge the rest.
    const CampoLetto<QString> tipo = TestoDiRisposta(centrale.Tipologia, 2);
    if (!tipo) return RigaCampoSblocco(QStringLiteral("tipologia"), centrale.Tipologia, tipo.motivo);
    const CampoLetto<QString> motivo = TestoDiRisposta(centrale.Motivazione, 255);
    if (!motivo) return RigaCampoSblocco(QStringLiteral("motivazione"), centrale.Motivazione, motivo.motivo);
    if (centrale.DataSblocco.isEmpty()) return QString();
    const CampoLetto<QDate> sblocco = DataDiRisposta(centrale.DataSblocco);
    if (!sblocco) return RigaCampoSblocco(QStringLiteral("data di sblocco"), centrale.DataSblocco, sblocco.motivo);
    return QString();
}

bool AggiornaSbloccoPratica(const RecordSbloccoCentrale& centrale) {
    if (!CampoSbloccoRifiutato(centrale).isEmpty()) return false;
    const QDate data = DataCentrale(centrale.DataRichiesta);
    const QDate sblocco = DataCentrale(centrale.DataSblocco);
    const QString stato = *StatoSbloccoLetto(centrale.Stato);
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
        rs->setField("StatoSblocco", stato);
        rs->setField("TipologiaSblocco", centrale.Tipologia);
        rs->setField("Motivazione", centrale.Motivazione);
        if (stato == QLatin1String("5")) rs->setField("DataSbloccoPratica", data);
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
