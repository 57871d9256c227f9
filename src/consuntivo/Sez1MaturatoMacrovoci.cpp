#include "consuntivo/Sez1MaturatoMacrovoci.h"

#include "calc/PrivateContribution.h"
#include "calc/StoredAmounts.h"
#include "consuntivo/Sez1StatementCopies.h"
#include "core/DatabaseHandles.h"
#include "core/Globals.h"
#include "core/LocalReads.h"
#include "core/TextProcedures.h"
#include "platform/base/AppError.h"
#include "platform/base/EndProgram.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Database.h"
#include "platform/db/DbErrors.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"
#include "platform/ui/DebugRetry.h"
#include "platform/ui/Dialogs.h"

namespace {

// An amount with all its decimals and a point, for the SQL text.
QString importoPieno(double euro) { return QString::number(euro, 'g', 17); }

// The closing declaration's private contribution: Null ends the program,
// 0 is computed and stored back.
double contributoChiusura(kl::Database& db, const QString& id) {
    const kl::Variant contributo =
        primoValore(QStringLiteral("SELECT ContribPrivatoEuro FROM Spese_Sostenute WHERE IdAttivita = ") + id +
                        QStringLiteral(" AND Quadrimestre = 99"),
                    QStringLiteral("ContribPrivatoEuro"));
    if (contributo.isNull()) {
        kl::MsgBox(QStringLiteral("La dichiarazione di Chiusura è stata gestita con una versione dell'applicativo "
                                  "anteriore alla 5.2.0.\r\nE' necessario tornare nella dichiarazione di chiusura e "
                                  "riconfermare i dati.\r\nSarà necessario riavviare l'applicativo"),
                   kl::vbOKOnly);
        kl::EndProgram();
    }
    double euro = kl::CDbl(contributo);
    if (euro == 0) {
        euro = CalcolaContrPrivato(id.toInt());
        db.execute(QStringLiteral("UPDATE Spese_Sostenute SET ContribPrivatoEuro = ") + importoPieno(euro) +
                       QStringLiteral(" WHERE IdAttivita = ") + id + QStringLiteral(" AND Quadrimestre = 99"),
                   kl::FailOnError);
    }
    return euro;
}

void ricostruisci(qint32 idAttivita, bool conContributo) {
    kl::Database& db = databaseAperto(g_dbKL5500);
    const QString id = QString::number(idAttivita);
    kl::Transaction transazione(db);
    db.execute(QStringLiteral("DELETE * FROM TblMaturati WHERE IdAttivita = ") + id);
    auto gruppi = snapshotLocale(QStringLiteral("SELECT Cod_Gruppo_M, Cod_Spesa_M, Sum(Tot_Spesa) AS Somma FROM "
                                                "TblMaturatiParziali WHERE IdAttivita = ") +
                                 id + QStringLiteral(" GROUP BY Cod_Gruppo_M, Cod_Spesa_M"));
    for (; !gruppi->eof(); gruppi->moveNext()) {
        const kl::Variant somma = gruppi->field(u"Somma");
        db.execute(QStringLiteral("INSERT INTO TblMaturati (IdAttivita, Cod_Gruppo_M, Cod_Spesa_M, Tot_Spesa) "
                                  "VALUES (") +
                   id + u',' + QString::number(kl::CLng(gruppi->field(u"Cod_Gruppo_M"))) + u',' +
                   QString::number(kl::CLng(gruppi->field(u"Cod_Spesa_M"))) + u',' +
                   centesimiSql(somma.isNull() ? kl::Variant(0.0) : somma) + u')');
    }
    gruppi->close();
    if (conContributo && VerificaConcorreFonti(idAttivita)) {
        const double contributo = contributoChiusura(db, id);
        auto voce = snapshotLocale(QStringLiteral("SELECT Cod_Gruppo_M, Cod_Spesa_M FROM QryMacrovoci WHERE "
                                                  "IdAttivita = ") +
                                   id + QStringLiteral(" AND Concorre_Fonti = 'S'"));
        if (voce->eof()) kl::raiseDbError(kl::dberr::NoCurrentRecord);
        const qint16 gruppo = kl::CInt(voce->field(u"Cod_Gruppo_M"));
        const qint16 spesa = kl::CInt(voce->field(u"Cod_Spesa_M"));
        db.execute(QStringLiteral("UPDATE TblMaturati SET Tot_Spesa = ") + importoPieno(contributo) +
                       QStringLiteral(" WHERE IdAttivita = ") + id + QStringLiteral(" AND Cod_Gruppo_M = ") +
                       QString::number(gruppo) + QStringLiteral(" AND Cod_Spesa_M = ") + QString::number(spesa),
                   kl::FailOnError);
    }
    transazione.commit();
}

MaturatoMacrovoci leggiRighe(qint32 idAttivita) {
    const QString id = QString::number(idAttivita);
    MaturatoMacrovoci esito;
    auto righe =
        snapshotLocale(QStringLiteral("SELECT Descr_Breve, Tot_Spesa FROM QryMacrovoci WHERE IdAttivita = ") + id);
    for (; !righe->eof(); righe->moveNext()) {
        const kl::Variant importo = righe->field(u"Tot_Spesa");
        const kl::Variant descrizione = righe->field(u"Descr_Breve");
        MaturatoMacrovoci::Riga riga{descrizione.isNull() ? QString() : kl::CStr(descrizione),
                                     importo.isNull() ? 0.0 : kl::CDbl(importo)};
        esito.totale += riga.euro;
        esito.righe << riga;
    }
    esito.contributoPrivato =
        contaRighe(QStringLiteral("SELECT T.IdAttivita FROM (TblMaturati AS T INNER JOIN CdC_Ms AS M ON "
                                  "(T.Cod_Gruppo_M = M.Cod_Gruppo_M) AND (T.Cod_Spesa_M = M.Cod_Spesa_M)) INNER JOIN "
                                  "Centri_di_Costo AS C ON M.Cod_Gruppo = C.Cod_Gruppo WHERE C.Concorre_Fonti = 'S' "
                                  "AND T.IdAttivita = ") +
                   id) > 0;
    esito.fatto = true;
    return esito;
}

}  // namespace

MaturatoMacrovoci CaricaMacrovoci(qint32 IdAttivita, bool conContributo) {
    kl::DebugRetry ripeti;
    ripeti.onError([](const kl::AppError& e) {
        kl::MsgBox(QStringLiteral("Errore in CaricaMacrovoci ") + e.description(), kl::vbCritical,
                   QStringLiteral("ERRORE"));
    });
    MaturatoMacrovoci esito;
    ripeti.run([&] {
        ricostruisci(IdAttivita, conContributo);
        esito = leggiRighe(IdAttivita);
    });
    return esito;
}

MaturatoMacrovoci CaricaMacroVociPreventivo(qint32 IdAttivita) {
    try {
        ricostruisci(IdAttivita, false);
        return leggiRighe(IdAttivita);
    } catch (const kl::AppError& e) {
        kl::MsgBox(QStringLiteral("CaricaMacroVoci - ") + e.numberAndDescription(), kl::vbCritical,
                   QStringLiteral("Contattare il servizio di assistenza V.M.T. riportando questo messaggio"));
        return {};
    }
}
