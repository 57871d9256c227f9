#include "calc/ClientCompanyDeclarationRows.h"

#include "core/DatabaseHandles.h"
#include "core/Globals.h"
#include "core/LocalReads.h"
#include "core/SqlLiterals.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Database.h"
#include "platform/db/DbConstants.h"

namespace company_rows_detail {

const QString kColonneAziendaDichiarazione = QStringLiteral(
    "IdAttivita, AnnoSolare, Quadrimestre, AzIpAddress, AzCodice, AzCompSubCodice, NumAllievi, ContribPubblico, "
    "ContribPrivato, CostoTotale");

}  // namespace company_rows_detail

using namespace company_rows_detail;

void CaricaAziendeCorsiDichiarazioniProvvi(qint32 IdAttivita) {
    const QString attivita = QStringLiteral(" FROM AziendeCorsiDichiarazioni WHERE IdAttivita = ") +
                             QString::number(IdAttivita) + QStringLiteral(" AND Quadrimestre = ");
    const QString inserisci = QStringLiteral("INSERT INTO AziendeCorsiDichiarazioni_Provvi (") +
                              kColonneAziendaDichiarazione + QStringLiteral(") SELECT ");
    kl::Database& db = databaseAperto(g_dbKL5500);
    if (contaRighe(QStringLiteral("SELECT IdAttivita") + attivita + QStringLiteral("60")) > 0)
        db.execute(inserisci + kColonneAziendaDichiarazione + attivita + QStringLiteral("60"), kl::FailOnError);
    else
        db.execute(inserisci +
                       QStringLiteral("IdAttivita, '0', 60, AzIpAddress, AzCodice, AzCompSubCodice, Null, 0, 0, 0") +
                       attivita + QStringLiteral("99"),
                   kl::FailOnError);
}

qint16 LeggiPercMinPrivatoAzienda(const QString& AzIpAddress, qint32 AzCodice, qint32 AzCompSubCodice) {
    return kl::CInt(
        primoValore(QStringLiteral(
                        "SELECT PercMinPrivato FROM AziendeCorsi WHERE StatoAvanzamento = 18 AND IdAttivita = ") +
                        QString::number(g_IdAttivita) + QStringLiteral(" AND AzIpAddress = ") + sqlTesto(AzIpAddress) +
                        QStringLiteral(" AND AzCodice = ") + QString::number(AzCodice) +
                        QStringLiteral(" AND AzCompSubCodice = ") + QString::number(AzCompSubCodice),
                    QStringLiteral("PercMinPrivato")));
}
