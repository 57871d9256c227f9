#include "consuntivo/ClientCompanyTrainees.h"

#include "core/DatabaseHandles.h"
#include "core/FieldProcedures.h"
#include "core/Globals.h"
#include "core/LocalReads.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Database.h"

namespace {

const QString kCoppie = QStringLiteral(
    "AziendeCorsiDichiarazioni INNER JOIN AziendeCorsi ON (AziendeCorsiDichiarazioni.IdAttivita = "
    "AziendeCorsi.IdAttivita) AND (AziendeCorsiDichiarazioni.AzIpAddress = AziendeCorsi.AzIpAddress) AND "
    "(AziendeCorsiDichiarazioni.AzCodice = AziendeCorsi.AzCodice) AND (AziendeCorsiDichiarazioni.AzCompSubCodice "
    "= AziendeCorsi.AzCompSubCodice)");

QString coppieStato60(qint32 IdAttivita) {
    return QStringLiteral(" WHERE AziendeCorsiDichiarazioni.IdAttivita = ") + QString::number(IdAttivita) +
           QStringLiteral(" AND AziendeCorsiDichiarazioni.Quadrimestre = 60 AND AziendeCorsi.StatoAvanzamento = 60");
}

}  // namespace

bool CommittentiGestitiRiconosciuto(qint32 IdAttivita) {
    const auto rs = snapshotLocale(QStringLiteral("SELECT CommittentiGestitiRicon FROM Corsi WHERE IdAttivita = ") +
                                   QString::number(IdAttivita));
    const QString valore = CampoInStringa(rs->field(QStringLiteral("CommittentiGestitiRicon")), QStringLiteral("str"));
    rs->close();
    return valore == QLatin1String("S");
}

bool AllieviAziendeCorsiDiversi(qint32 IdAttivita) {
    const auto rs =
        snapshotLocale(QStringLiteral("SELECT Count(*) AS Diversi FROM ") + kCoppie + coppieStato60(IdAttivita) +
                       QStringLiteral(" AND AziendeCorsiDichiarazioni.NumAllievi <> AziendeCorsi.NumAllievi"));
    const bool diversi = kl::CLng(rs->field(0)) > 0;
    rs->close();
    return diversi;
}

void AzzeraCommittentiGestitiRicon(qint32 IdAttivita) {
    databaseAperto(g_dbKL5500)
        .execute(QStringLiteral("UPDATE Corsi SET CommittentiGestitiRicon = 'N' WHERE IdAttivita = ") +
                     QString::number(IdAttivita),
                 kl::FailOnError);
}

void AllineaAziendeCorsiDichiarazionieAziendeCorsiStato60(qint32 IdAttivita) {
    databaseAperto(g_dbKL5500)
        .execute(QStringLiteral("UPDATE ") + kCoppie +
                     QStringLiteral(" SET AziendeCorsi.NumAllievi = AziendeCorsiDichiarazioni.NumAllievi") +
                     coppieStato60(IdAttivita),
                 kl::FailOnError);
}
