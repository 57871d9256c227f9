#include "r1print/control/PrintTableReads.h"

#include "core/FieldProcedures.h"
#include "core/Globals.h"
#include "core/ReportedActivityTypes.h"
#include "core/SqlLiterals.h"
#include "platform/db/Database.h"

QString ElencoAttivitaRendicontate(const QString& numPratica) {
    QStringList ids;
    auto corsi = g_dbKL5500->openRecordset(QStringLiteral("SELECT IdAttivita FROM Corsi WHERE NumPratica = ") +
                                               sqlTesto(numPratica) + QStringLiteral(" AND Rendicontato = 'S'"),
                                           kl::RecordsetType::Snapshot);
    for (; !corsi->eof(); corsi->moveNext()) ids << QString::number(qint64(corsi->field(0).numberValue()));
    return ids.isEmpty() ? kElencoSqlVuoto
                         : QStringLiteral("( ") + ids.join(QStringLiteral(", ")) + QStringLiteral(" )");
}

double SommaSql(kl::Database& db, const QString& sql) {
    auto rs = db.openRecordset(sql, kl::RecordsetType::Snapshot);
    return rs->eof() ? 0.0 : CampoInNumero(rs->field(0));
}
