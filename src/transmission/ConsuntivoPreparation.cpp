#include "transmission/ConsuntivoPreparation.h"

#include "core/DatabaseHandles.h"
#include "core/DossierKey.h"
#include "core/Globals.h"
#include "core/LocalReads.h"
#include "core/SqlLiterals.h"
#include "platform/base/AppError.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

namespace consuntivo_preparation_detail {

QStringList tabelle() {
    QStringList t{QStringLiteral("Consuntivi")};
    if (g_Autocertificato == QStringLiteral("S")) t << QStringLiteral("Riconosciuti");
    return t;
}

qint32 corsoPrincipale() {
    const kl::Variant id = primoValore(QStringLiteral("SELECT IdCorsoPrincipale FROM Corsi WHERE ") +
                                           condizionePraticaOperatore() + QStringLiteral(" ORDER BY IdAttivita"),
                                       QStringLiteral("IdCorsoPrincipale"));
    return kl::CLng(id);
}

// Each macro-item row of the activity in `tabella` gets the sum of the rows
// of the activities `componenti` (an SQL list query) on the same macro-item.
void aggrega(const QString& tabella, qint32 idAttivita, const QString& componenti) {
    kl::Database& db = databaseAperto(g_dbKL5500);
    const auto righe = snapshotLocale(QStringLiteral("SELECT DISTINCT Cod_Gruppo_M, Cod_Spesa_M FROM ") + tabella +
                                      QStringLiteral(" WHERE IdAttivita = ") + QString::number(idAttivita));
    for (; !righe->eof(); righe->moveNext()) {
        const QString voce =
            QStringLiteral(" AND Cod_Gruppo_M = ") + QString::number(kl::CLng(righe->field(u"Cod_Gruppo_M"))) +
            QStringLiteral(" AND Cod_Spesa_M = ") + QString::number(kl::CLng(righe->field(u"Cod_Spesa_M")));
        const kl::Variant somma =
            primoValore(QStringLiteral("SELECT Sum(Totale_Spesa_Euro) AS Somma FROM ") + tabella +
                            QStringLiteral(" WHERE IdAttivita IN (") + componenti + QStringLiteral(")") + voce,
                        QStringLiteral("Somma"));
        db.execute(QStringLiteral("UPDATE ") + tabella + QStringLiteral(" SET Totale_Spesa_Euro = ") +
                       (somma.isNull() ? QStringLiteral("Null") : sqlNumero(kl::CDbl(somma))) +
                       QStringLiteral(" WHERE IdAttivita = ") + QString::number(idAttivita) + voce,
                   kl::FailOnError);
    }
    righe->close();
}

void azzera(const QString& attivita) {
    for (const QString& tabella : tabelle())
        databaseAperto(g_dbKL5500)
            .execute(QStringLiteral("UPDATE ") + tabella +
                         QStringLiteral(" SET Totale_Spesa_Euro = 0 WHERE IdAttivita IN (") + attivita +
                         QStringLiteral(")"),
                     kl::FailOnError);
}

QString corsiDelMacrocorso(qint32 idMacrocorso) {
    return QStringLiteral("SELECT IdAttivita FROM Corsi WHERE NumPratica = ") + sqlTesto(g_NumPratica) +
           QStringLiteral(" AND Rendicontato = 'S' AND TipoAttivita = 'C' AND IdMacrocorso = ") +
           QString::number(idMacrocorso);
}

}  // namespace consuntivo_preparation_detail

using namespace consuntivo_preparation_detail;

void AggregaConsuntiviAccorpati() {
    const qint32 principale = corsoPrincipale();
    const QString accorpati = QStringLiteral("SELECT IdAttivita FROM Corsi WHERE ") + condizionePraticaOperatore() +
                              QStringLiteral(" AND Rendicontato = 'S' AND ProgrAccorp <> 0");
    for (const QString& tabella : tabelle()) aggrega(tabella, principale, accorpati);
}

void AggregaConsuntiviMacrocorsi() {
    const auto macro = snapshotLocale(
        QStringLiteral("SELECT DISTINCT IdMacrocorso FROM Corsi WHERE NumPratica = ") + sqlTesto(g_NumPratica) +
        QStringLiteral(" AND TipoAttivita = 'C' AND Rendicontato = 'S' ORDER BY IdMacrocorso"));
    for (; !macro->eof(); macro->moveNext()) {
        const qint32 id = kl::CLng(macro->field(u"IdMacrocorso"));
        for (const QString& tabella : tabelle()) aggrega(tabella, id, corsiDelMacrocorso(id));
    }
    macro->close();
}

void AzzeraConsuntiviCorsiPrincipali() { azzera(QString::number(corsoPrincipale())); }

void AzzeraConsuntiviMacrocorsi() {
    azzera(QStringLiteral("SELECT IdAttivita FROM Corsi WHERE NumPratica = ") + sqlTesto(g_NumPratica) +
           QStringLiteral(" AND TipoAttivita = 'M'"));
}
