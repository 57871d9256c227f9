#include "transmission/FinalReportMarks.h"

#include "core/DatabaseHandles.h"
#include "core/Globals.h"
#include "core/FieldProcedures.h"
#include "core/SqlLiterals.h"
#include "platform/base/AppError.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"
#include "platform/ui/Dialogs.h"
#include "receipts/ReceiptsLink.h"
#include "transmission/TransmissionGlobals.h"

#include <functional>

namespace final_report_marks {

// The change run in one transaction of KL5500.mdb; an error rolls it back
// and is told.
bool inTransazioneLocale(const std::function<void(kl::Database&)>& modifica) {
    try {
        kl::Database& db = databaseAperto(g_dbKL5500);
        kl::Transaction transazione(db);
        modifica(db);
        transazione.commit();
        return true;
    } catch (const kl::AppError& errore) {
        kl::MsgBox(errore.numberAndDescription());
        return false;
    }
}

}  // namespace final_report_marks

bool SegnaRendicontoTrasmesso() {
    return final_report_marks::inTransazioneLocale([](kl::Database& db) {
        const QString praticaOperatore = QStringLiteral(" WHERE GrupOpe = ") + sqlTesto(g_GrupOpe) +
                                         QStringLiteral(" AND Operatore = ") + QString::number(g_Operatore) +
                                         QStringLiteral(" AND AnnGest = ") + sqlTesto(g_AnnGest) +
                                         QStringLiteral(" AND NumPratica = ") + sqlTesto(g_NumPratica);
        db.execute(QStringLiteral("UPDATE Corsi SET RendicontoTrasmesso = True") + praticaOperatore +
                       QStringLiteral(" AND CodDiret = ") + QString::number(g_CodDiret) +
                       QStringLiteral(" AND NumDetermina = ") + sqlTesto(g_NumDetermina),
                   kl::FailOnError);
        db.execute(QStringLiteral("UPDATE Rendiconti SET DataStampa = ") + sqlTesto(g_DataDichiarazione) +
                       praticaOperatore,
                   kl::FailOnError);
    });
}

bool SegnaConsuntivoTrasmesso() {
    return final_report_marks::inTransazioneLocale([](kl::Database& db) {
        db.execute(QStringLiteral("UPDATE Rendiconti SET ConsuntivoTrasmesso = 'S' WHERE NumPratica = ") +
                       sqlTesto(g_NumPratica),
                   kl::FailOnError);
    });
}

bool SegnaGiustificativiTrasmessiR1() {
    try {
        ApriDbVX7310();
        {
            kl::Database& db = databaseAperto(g_dbVX7310);
            kl::Transaction transazione(db);
            db.execute(QStringLiteral("UPDATE GiustifCorsi SET TXconR1 = True WHERE IdAttivita IN (SELECT IdAttivita "
                                      "FROM Corsi WHERE NumPratica = ") +
                           sqlTesto(g_NumPratica) + QStringLiteral(")"),
                       kl::FailOnError);
            transazione.commit();
        }
        ChiudiDbVX7310();
        return true;
    } catch (const kl::AppError& errore) {
        ChiudiDbVX7310();
        kl::MsgBox(errore.numberAndDescription());
        return false;
    }
}

QString LeggiDataStampaRendiconto() {
    const auto rs =
        databaseAperto(g_dbKL5500)
            .openRecordset(QStringLiteral("SELECT DataStampa FROM Rendiconti WHERE GrupOpe = ") + sqlTesto(g_GrupOpe) +
                               QStringLiteral(" AND Operatore = ") + QString::number(g_Operatore) +
                               QStringLiteral(" AND AnnGest = ") + sqlTesto(g_AnnGest) +
                               QStringLiteral(" AND NumPratica = ") + sqlTesto(g_NumPratica),
                           kl::RecordsetType::Snapshot);
    if (rs->eof()) return QString();
    return CampoInStringa(rs->field(QStringLiteral("DataStampa")), QStringLiteral("str"));
}
