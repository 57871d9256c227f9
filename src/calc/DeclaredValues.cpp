#include "calc/DeclaredValues.h"

#include "core/DatabaseHandles.h"
#include "core/Globals.h"
#include "core/LocalReads.h"
#include "core/SqlLiterals.h"
#include "platform/base/AppError.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"

namespace declared_values_detail {

QString condizioneVoce(qint32 idAttivita, int codGruppo, int codSpesa, int quadrimestre) {
    return QStringLiteral(" WHERE IdAttivita = ") + QString::number(idAttivita) +
           QStringLiteral(" AND Quadrimestre = ") + QString::number(quadrimestre) +
           QStringLiteral(" AND Cod_Gruppo = ") + QString::number(codGruppo) + QStringLiteral(" AND Cod_Spesa = ") +
           QString::number(codSpesa);
}

}  // namespace declared_values_detail

using declared_values_detail::condizioneVoce;

qint16 LeggiValAtt(qint32 IdAttivita, int Cod_Gruppo, int Cod_Spesa, int Quadrimestre, const QString& tabella) {
    const auto rs = snapshotLocale(QStringLiteral("SELECT Val_Att FROM ") + tabella +
                                   condizioneVoce(IdAttivita, Cod_Gruppo, Cod_Spesa, Quadrimestre) +
                                   QStringLiteral(" ORDER BY AnnoSolare"));
    const qint16 valore = rs->eof() ? 0 : kl::CInt(rs->field(u"Val_Att"));
    rs->close();
    return valore;
}

bool ScriviValAtt(qint32 IdAttivita, int Cod_Gruppo, int Cod_Spesa, int Quadrimestre, const QString& tabella,
                  qint16 valore) {
    try {
        kl::Database& db = databaseAperto(g_dbKL5500);
        kl::Transaction transazione(db);
        db.execute(QStringLiteral("DELETE * FROM ") + tabella +
                       condizioneVoce(IdAttivita, Cod_Gruppo, Cod_Spesa, Quadrimestre),
                   kl::FailOnError);
        const QStringList valori{QString::number(IdAttivita), QStringLiteral("0"),        QString::number(Quadrimestre),
                                 QString::number(Cod_Gruppo), QString::number(Cod_Spesa), QString::number(valore),
                                 QStringLiteral("0")};
        db.execute(QStringLiteral("INSERT INTO ") + tabella + QStringLiteral(" VALUES (") +
                       valori.join(QStringLiteral(", ")) + QLatin1Char(')'),
                   kl::FailOnError);
        transazione.commit();
        return true;
    } catch (const kl::AppError&) {
        return false;
    }
}

quint8 LeggiCodGruppoM(int CodDiret, const QString& AnnGest, int Cod_Gruppo, int Cod_Spesa) {
    return kl::CByte(primoValore(QStringLiteral("SELECT Cod_Gruppo_M FROM CdC_Ms WHERE CodDiret = ") +
                                     QString::number(CodDiret) + QStringLiteral(" AND AnnGest = ") + sqlTesto(AnnGest) +
                                     QStringLiteral(" AND Cod_Gruppo = ") + QString::number(Cod_Gruppo) +
                                     QStringLiteral(" AND Cod_Spesa = ") + QString::number(Cod_Spesa) +
                                     QStringLiteral(" ORDER BY Cod_Gruppo_M"),
                                 QStringLiteral("Cod_Gruppo_M")));
}
