#include "declaration/ConsuntivoWorkCopies.h"

#include "core/FieldProcedures.h"
#include "core/Globals.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"

namespace consuntivo_work_copies {

const QString kInserisci = QStringLiteral("Inserisci");
const QString kModifica = QStringLiteral("Modifica");

bool salvato(const QString& tabella, qint32 IdAttivita) {
    const auto rs = g_dbKL5500->openRecordset(QStringLiteral("SELECT IdAttivita FROM %1 WHERE IdAttivita = %2")
                                                  .arg(tabella)
                                                  .arg(IdAttivita),
                                              kl::RecordsetType::Snapshot);
    return !rs->eof();
}

// Empties the work copy of the final table `tabella` (its name and
// "_Provvi") and fills it by the mode, in one transaction.
void preparaAttivita(const QString& tabella, qint32 IdAttivita, const QString& modo) {
    kl::Database& db = *g_dbKL5500;
    const QString copia = tabella + QStringLiteral("_Provvi");
    kl::Transaction transazione(db);
    db.execute(QStringLiteral("DELETE * FROM ") + copia, kl::FailOnError);
    if (modo == kInserisci)
        db.execute(QStringLiteral("INSERT INTO %1 (IdAttivita, Cod_Gruppo_M, Cod_Spesa_M, IdCorsoPrincipale, "
                                  "TotaleSpesa) SELECT Q.IdAttivita, Q.Cod_Gruppo_M, Q.Cod_Spesa_M, "
                                  "Corsi.IdCorsoPrincipale, Null FROM QryMacrovociAttivita AS Q INNER JOIN Corsi ON "
                                  "Q.IdAttivita = Corsi.IdAttivita WHERE Q.IdAttivita = %2")
                       .arg(copia)
                       .arg(IdAttivita),
                   kl::FailOnError);
    else if (modo == kModifica)
        db.execute(QStringLiteral("INSERT INTO %1 (IdAttivita, Cod_Gruppo_M, Cod_Spesa_M, IdCorsoPrincipale, "
                                  "TotaleSpesa) SELECT IdAttivita, Cod_Gruppo_M, Cod_Spesa_M, IdCorsoPrincipale, "
                                  "TotaleSpesa FROM %2 WHERE IdAttivita = %3")
                       .arg(copia, tabella)
                       .arg(IdAttivita),
                   kl::FailOnError);
    transazione.commit();
}

// The same for the company copy, the companies of mode "Inserisci" taken
// from AziendeCorsi at `stato`.
void preparaAzienda(const QString& tabella, int stato, qint32 IdAttivita, const QString& modo) {
    kl::Database& db = *g_dbKL5500;
    const QString copia = tabella + QStringLiteral("_Provvi");
    kl::Transaction transazione(db);
    db.execute(QStringLiteral("DELETE * FROM ") + copia, kl::FailOnError);
    if (modo == kInserisci)
        db.execute(QStringLiteral("INSERT INTO %1 (IdAttivita, AzIpAddress, AzCodice, AzCompSubCodice, Cod_Gruppo_M, "
                                  "Cod_Spesa_M, IdCorsoPrincipale, TotaleSpesa) SELECT Q.IdAttivita, A.AzIpAddress, "
                                  "A.AzCodice, A.AzCompSubCodice, Q.Cod_Gruppo_M, Q.Cod_Spesa_M, "
                                  "Corsi.IdCorsoPrincipale, Null FROM AziendeCorsi AS A, QryMacrovociAziende AS Q, "
                                  "Corsi WHERE A.IdAttivita = %2 AND A.StatoAvanzamento = %3 AND Q.IdAttivita = %2 AND "
                                  "Corsi.IdAttivita = %2")
                       .arg(copia)
                       .arg(IdAttivita)
                       .arg(stato),
                   kl::FailOnError);
    else if (modo == kModifica)
        db.execute(QStringLiteral("INSERT INTO %1 (IdAttivita, AzIpAddress, AzCodice, AzCompSubCodice, Cod_Gruppo_M, "
                                  "Cod_Spesa_M, IdCorsoPrincipale, TotaleSpesa) SELECT IdAttivita, AzIpAddress, "
                                  "AzCodice, AzCompSubCodice, Cod_Gruppo_M, Cod_Spesa_M, IdCorsoPrincipale, "
                                  "TotaleSpesa FROM %2 WHERE IdAttivita = %3")
                       .arg(copia, tabella)
                       .arg(IdAttivita),
                   kl::FailOnError);
    transazione.commit();
}

}  // namespace consuntivo_work_copies

using namespace consuntivo_work_copies;

bool ConsuntivoCommittentiSalvato(qint32 IdAttivita) {
    return salvato(QStringLiteral("ConsuntiviAttivita"), IdAttivita);
}

bool RiconosciutoCommittentiSalvato(qint32 IdAttivita) {
    return salvato(QStringLiteral("RiconosciutiAttivita"), IdAttivita);
}

void PreparaConsuntiviAttivitaProvvi(qint32 IdAttivita, const QString& modo) {
    preparaAttivita(QStringLiteral("ConsuntiviAttivita"), IdAttivita, modo);
}

void PreparaRiconosciutiAttivitaProvvi(qint32 IdAttivita, const QString& modo) {
    preparaAttivita(QStringLiteral("RiconosciutiAttivita"), IdAttivita, modo);
}

void PreparaConsuntiviAziendaProvvi(qint32 IdAttivita, const QString& modo) {
    preparaAzienda(QStringLiteral("ConsuntiviAzienda"), 40, IdAttivita, modo);
}

void PreparaRiconosciutiAziendaProvvi(qint32 IdAttivita, const QString& modo) {
    preparaAzienda(QStringLiteral("RiconosciutiAzienda"), 60, IdAttivita, modo);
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
