#include "declaration/ConsuntivoWorkCopies.h"

#include "core/FieldProcedures.h"
#include "core/Globals.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"

namespace consuntivo_work_copies {

const QString kInserisci = QStringLiteral("Inserisci");
const QString kModifica = QStringLiteral("Modifica");

}  // namespace consuntivo_work_copies

using namespace consuntivo_work_copies;

bool ConsuntivoCommittentiSalvato(qint32 IdAttivita) {
    const auto rs =
        g_dbKL5500->openRecordset(QStringLiteral("SELECT IdAttivita FROM ConsuntiviAttivita WHERE IdAttivita = %1")
                                      .arg(IdAttivita),
                                  kl::RecordsetType::Snapshot);
    return !rs->eof();
}

void PreparaConsuntiviAttivitaProvvi(qint32 IdAttivita, const QString& modo) {
    kl::Database& db = *g_dbKL5500;
    kl::Transaction transazione(db);
    db.execute(QStringLiteral("DELETE * FROM ConsuntiviAttivita_Provvi"), kl::FailOnError);
    if (modo == kInserisci)
        db.execute(QStringLiteral("INSERT INTO ConsuntiviAttivita_Provvi (IdAttivita, Cod_Gruppo_M, Cod_Spesa_M, "
                                  "IdCorsoPrincipale, TotaleSpesa) SELECT Q.IdAttivita, Q.Cod_Gruppo_M, Q.Cod_Spesa_M, "
                                  "Corsi.IdCorsoPrincipale, Null FROM QryMacrovociAttivita AS Q INNER JOIN Corsi ON "
                                  "Q.IdAttivita = Corsi.IdAttivita WHERE Q.IdAttivita = %1")
                       .arg(IdAttivita),
                   kl::FailOnError);
    else if (modo == kModifica)
        db.execute(QStringLiteral("INSERT INTO ConsuntiviAttivita_Provvi (IdAttivita, Cod_Gruppo_M, Cod_Spesa_M, "
                                  "IdCorsoPrincipale, TotaleSpesa) SELECT IdAttivita, Cod_Gruppo_M, Cod_Spesa_M, "
                                  "IdCorsoPrincipale, TotaleSpesa FROM ConsuntiviAttivita WHERE IdAttivita = %1")
                       .arg(IdAttivita),
                   kl::FailOnError);
    transazione.commit();
}

void PreparaConsuntiviAziendaProvvi(qint32 IdAttivita, const QString& modo) {
    kl::Database& db = *g_dbKL5500;
    kl::Transaction transazione(db);
    db.execute(QStringLiteral("DELETE * FROM ConsuntiviAzienda_Provvi"), kl::FailOnError);
    if (modo == kInserisci)
        db.execute(QStringLiteral("INSERT INTO ConsuntiviAzienda_Provvi (IdAttivita, AzIpAddress, AzCodice, "
                                  "AzCompSubCodice, Cod_Gruppo_M, Cod_Spesa_M, IdCorsoPrincipale, TotaleSpesa) SELECT "
                                  "Q.IdAttivita, A.AzIpAddress, A.AzCodice, A.AzCompSubCodice, Q.Cod_Gruppo_M, "
                                  "Q.Cod_Spesa_M, Corsi.IdCorsoPrincipale, Null FROM AziendeCorsi AS A, "
                                  "QryMacrovociAziende AS Q, Corsi WHERE A.IdAttivita = %1 AND A.StatoAvanzamento = 40 "
                                  "AND Q.IdAttivita = %1 AND Corsi.IdAttivita = %1")
                       .arg(IdAttivita),
                   kl::FailOnError);
    else if (modo == kModifica)
        db.execute(QStringLiteral("INSERT INTO ConsuntiviAzienda_Provvi (IdAttivita, AzIpAddress, AzCodice, "
                                  "AzCompSubCodice, Cod_Gruppo_M, Cod_Spesa_M, IdCorsoPrincipale, TotaleSpesa) SELECT "
                                  "IdAttivita, AzIpAddress, AzCodice, AzCompSubCodice, Cod_Gruppo_M, Cod_Spesa_M, "
                                  "IdCorsoPrincipale, TotaleSpesa FROM ConsuntiviAzienda WHERE IdAttivita = %1")
                       .arg(IdAttivita),
                   kl::FailOnError);
    transazione.commit();
}

double SommaTotaleSpesa(qint32 IdAttivita, const QString& sorgente) {
    const auto rs =
        g_dbKL5500
            ->openRecordset(QStringLiteral(
                                "SELECT Sum(TotaleSpesa) FROM %1 WHERE IdAttivita = %2 AND Concorre_Calcolo = 'S'")
                                .arg(sorgente)
                                .arg(IdAttivita),
                            kl::RecordsetType::Snapshot);
    return rs->eof() ? 0 : CampoInNumero(rs->field(0));
}

void SvuotaTabelleLavoroConsuntivoCommittenti() {
    kl::Database& db = *g_dbKL5500;
    for (const char* tabella : {"ConsuntiviAttivita_Provvi", "ConsuntiviAzienda_Provvi", "TblMaturatiParzialiAttivita",
                                "TblMaturatiParzialiAziende"})
        db.execute(QStringLiteral("DELETE * FROM ") + QLatin1String(tabella), kl::FailOnError);
}
