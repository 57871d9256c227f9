#include "core/ActivityCounts.h"

#include "core/DatabaseHandles.h"
#include "core/FieldProcedures.h"
#include "core/Globals.h"
#include "core/LocalReads.h"
#include "core/MergedCourses.h"
#include "core/MessageLines.h"
#include "core/ProgramFolder.h"
#include "core/SqlLiterals.h"
#include "platform/base/AppError.h"
#include "platform/base/TextFile.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Database.h"
#include "platform/db/Transaction.h"
#include "platform/db/Recordset.h"

#include <QFile>
#include <QList>
#include <QStringList>

namespace {

// The activities activated in the dossier: principal or stand-alone courses,
// and projects of a project-structured directive, from state 30 on. Only
// activities whose directive is in Direttiva count.
QString attivate(const QString& pratica) {
    return QStringLiteral(
               "SELECT Corsi.IdAttivita FROM Corsi INNER JOIN Direttiva ON (Corsi.CodDiret = "
               "Direttiva.CodDiret AND Corsi.AnnGest = Direttiva.AnnGest) WHERE Corsi.NumPratica = ") +
           pratica +
           QStringLiteral(
               " AND Corsi.ProgrAccorp = 0 AND Corsi.StatoAvanzamento >= 30 AND (Corsi.TipoAttivita = "
               "'C' OR (Corsi.TipoAttivita = 'P' AND Direttiva.StrutturaProgetto = 'S'))");
}

QString attivitaDellaPratica(const QString& pratica, const QString& condizione) {
    return QStringLiteral("SELECT IdAttivita FROM Corsi WHERE NumPratica = ") + pratica + QStringLiteral(" AND ") +
           condizione;
}

QString selezioneCategoria(const QString& categoria) {
    const QString pratica = sqlTesto(g_NumPratica);
    if (categoria == QLatin1String("previsti")) return attivitaDellaPratica(pratica, QStringLiteral("ProgrAccorp = 0"));
    if (categoria == QLatin1String("attivati")) return attivate(pratica);
    if (categoria == QLatin1String("interventiAttivati"))
        return attivitaDellaPratica(pratica, QStringLiteral("TipoAttivita = 'I' AND ProgrAccorp = 0 AND "
                                                            "StatoAvanzamento >= 21 AND IdCorsoPadre IN (") +
                                                 attivate(pratica) + QStringLiteral(")"));
    if (categoria == QLatin1String("InterventiSuAltraPratica"))
        return attivitaDellaPratica(pratica,
                                    QStringLiteral(
                                        "TipoAttivita = 'I' AND StatoAvanzamento >= 21 AND IdCorsoPadre IN (SELECT "
                                        "IdAttivita FROM Corsi WHERE NumPratica <> ") +
                                        pratica +
                                        QStringLiteral(" AND StatoAvanzamento >= 30 AND TipoAttivita = 'C')"));
    if (categoria == QLatin1String("conclusi"))
        return attivitaDellaPratica(pratica, QStringLiteral("ProgrAccorp = 0 AND Rendicontato = 'S'"));
    if (categoria == QLatin1String("previstiTipo82"))
        return attivitaDellaPratica(pratica, QStringLiteral("ProgrAccorp > 0"));
    if (categoria == QLatin1String("attivatiTipo82"))
        return QStringLiteral(
                   "SELECT Corsi.IdAttivita FROM Corsi INNER JOIN Direttiva ON (Corsi.CodDiret = "
                   "Direttiva.CodDiret AND Corsi.AnnGest = Direttiva.AnnGest) WHERE Corsi.NumPratica = ") +
               pratica + QStringLiteral(" AND Corsi.ProgrAccorp > 0 AND Corsi.StatoAvanzamento >= 30");
    if (categoria == QLatin1String("conclusiTipo82"))
        return attivitaDellaPratica(pratica, QStringLiteral("ProgrAccorp > 0 AND Rendicontato = 'S'"));
    kl::raiseError(kl::err::InvalidProcedureCall);
}

}  // namespace

QString ContaAttivitaPratica(const QString& categoria) {
    return QString::number(contaRighe(selezioneCategoria(categoria)));
}

bool ElencaAttivitaSenzaFineCorso(const QString& NumPratica) {
    const QString condizione =
        QStringLiteral("NumPratica = ") + sqlTesto(NumPratica) +
        QStringLiteral(
            " AND FineCorso = False AND CausaleSoppressione IS NULL AND TipoAttivita = 'C' AND NOT "
            "(CodDiret = 60 AND CodiceAzione IN (10, 21, 22, 30)) AND DenCorso <> 'Azione di Sistema'");
    if (contaRighe(QStringLiteral("SELECT IdAttivita FROM Corsi WHERE ") + condizione) <= 0) return false;

    QString elenco = QStringLiteral("Elenco delle attività senza fine corso relative alla pratica ") + g_NumPratica +
                     QStringLiteral(" :") + kACapo;
    const auto rs = snapshotLocale(
        QStringLiteral("SELECT IdAttivita, ProgrAttivita, AnnoInizio, ProgrAccorp, AnnGest FROM Corsi WHERE ") +
        condizione);
    for (; !rs->eof(); rs->moveNext()) {
        QStringList campi;
        for (int i = 0; i < rs->fieldCount(); ++i) campi << CampoInStringa(rs->field(i), QStringLiteral("str"));
        elenco += campi.join(QStringLiteral(" - ")) + kACapo;
    }
    rs->close();

    const QString file = kl::inProgramFolder(QStringLiteral("SenzaFineCorsoLocale.txt"));
    // Replaced in one step: the previous list stays until the new one is whole.
    kl::textfile::writeAll(file, elenco + kACapo);
    return true;
}

void ChiudiCorsiPratica(const QString& NumPratica) {
    QList<qint32> daChiudere;
    const auto rs = snapshotLocale(QStringLiteral("SELECT IdAttivita FROM Corsi WHERE NumPratica = ") +
                                   sqlTesto(NumPratica) + QStringLiteral(" AND ProgrAccorp = 0 AND FineCorso = False"));
    for (; !rs->eof(); rs->moveNext()) {
        const qint32 id = kl::CLng(rs->field(QStringLiteral("IdAttivita")));
        if (CorsoPrincipaleConAccorpati(id)) daChiudere << id;
    }
    rs->close();
    if (daChiudere.isEmpty()) return;

    kl::Database& db = databaseAperto(g_dbKL5500);
    kl::Transaction transazione(db);
    for (const qint32 id : daChiudere)
        db.execute(QStringLiteral("UPDATE Corsi SET FineCorso = True WHERE IdAttivita = ") + QString::number(id),
                   kl::FailOnError);
    transazione.commit();
}
