#include "consuntivo/Sez1Rideterminato.h"

#include "calc/MaturatoGridTable.h"
#include "core/CoFinancingOnlyItems.h"
#include "core/DatabaseHandles.h"
#include "core/FieldProcedures.h"
#include "core/Globals.h"
#include "core/LocalReads.h"
#include "platform/base/AppError.h"
#include "platform/base/EndProgram.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"
#include "platform/ui/DebugRetry.h"
#include "platform/ui/Dialogs.h"

namespace {

// The work table of the rideterminato maturato: no rideterminato was
// computed yet in a database that lacks it, so it is made empty where it
// is read.
const QString kMaturatoRideterminato = QStringLiteral("TabGrdMaturatoQR_Provvi");

QString rigaRideterminato(qint32 IdAttivita) {
    return QStringLiteral(" IdAttivita = ") + QString::number(IdAttivita) +
           QStringLiteral(" AND AnnoSolare = 0 AND Quadrimestre = 60");
}

}  // namespace

bool ValoriRideterminatoMancanti() {
    return contaRighe(QStringLiteral("SELECT Val_Att FROM Val_Att_e_Ore_Provvi WHERE Val_Att IS NULL OR Ore IS "
                                     "NULL")) > 0;
}

bool EsistonoOreRideterminatoMancanti(qint32 IdAttivita) {
    return contaRighe(QStringLiteral("SELECT Ore FROM Val_Att_e_Ore_Provvi WHERE") + rigaRideterminato(IdAttivita) +
                      QStringLiteral(" AND Ore = Null")) > 0;
}

void AzzeraValoriRideterminato(qint32 IdAttivita) {
    databaseAperto(g_dbKL5500)
        .execute(QStringLiteral("UPDATE Val_Att_e_Ore_Provvi SET Val_Att = 0, Ore = 0 WHERE") +
                 rigaRideterminato(IdAttivita));
}

void CopiaRideterminatoDaIstruttoria(qint32 IdAttivita) {
    kl::Database& db = databaseAperto(g_dbKL5500);
    kl::Transaction transazione(db);
    db.execute(QStringLiteral("DELETE FROM Val_Att_e_Ore_Provvi"), kl::FailOnError);
    db.execute(QStringLiteral("INSERT INTO Val_Att_e_Ore_Provvi (IdAttivita, AnnoSolare, Quadrimestre, Cod_Gruppo, "
                              "Cod_Spesa, Val_Att, Ore) SELECT IdAttivita, 0, 60, Cod_Gruppo, Cod_Spesa, "
                              "Allievi_Valore, Ore_Spesa FROM Corsi_Spese_Approvate WHERE IdAttivita = ") +
                   QString::number(IdAttivita),
               kl::FailOnError);
    transazione.commit();
}

QString EccedenzeRideterminato(qint32 IdAttivita) {
    const auto rs = snapshotLocale(
        QStringLiteral("SELECT A.Cod_Gruppo, A.Cod_Spesa, A.Allievi_Valore, B.Val_Att, A.Ore_Spesa, B.Ore FROM "
                       "Corsi_Spese_Approvate AS A INNER JOIN Val_Att_e_Ore_Provvi AS B ON (A.IdAttivita = "
                       "B.IdAttivita) AND (A.Cod_Gruppo = B.Cod_Gruppo) AND (A.Cod_Spesa = B.Cod_Spesa) WHERE "
                       "A.IdAttivita = ") +
        QString::number(IdAttivita) +
        QStringLiteral(
            " AND (B.Ore > A.Ore_Spesa OR B.Val_Att > A.Allievi_Valore) ORDER BY A.Cod_Gruppo, A.Cod_Spesa"));
    QString righe;
    for (; !rs->eof(); rs->moveNext())
        righe +=
            QStringLiteral("Spesa ") + CampoInStringa(rs->field(u"Cod_Gruppo"), QStringLiteral("str")) + u'-' +
            CampoInStringa(rs->field(u"Cod_Spesa"), QStringLiteral("str")) + QStringLiteral(" Allievi istruttoria: ") +
            CampoInStringa(rs->field(u"Allievi_Valore"), QStringLiteral("str")) +
            QStringLiteral(" Allievi riconosciuti: ") + CampoInStringa(rs->field(u"Val_Att"), QStringLiteral("str")) +
            QStringLiteral(" Ore istruttoria: ") + CampoInStringa(rs->field(u"Ore_Spesa"), QStringLiteral("str")) +
            QStringLiteral(" Ore riconosciute: ") + CampoInStringa(rs->field(u"Ore"), QStringLiteral("str")) +
            QStringLiteral("\r\n");
    return righe;
}

double SommaTotSpesaNonSoloCofinanziamento() {
    double somma = 0;
    kl::DebugRetry retry;
    retry.onError([](const kl::AppError& e) { kl::MsgBox(e.description(), kl::vbOKOnly); });
    const bool fatto = retry.run([&] {
        somma = 0;
        AssicuraTabGrdMaturatoQR(kMaturatoRideterminato);
        const auto rs =
            snapshotLocale(QStringLiteral("SELECT Cod_Gruppo, Cod_Spesa, Tot_Spesa FROM ") + kMaturatoRideterminato);
        for (; !rs->eof(); rs->moveNext())
            if (SpesaSoloCofinanziamento(kl::CInt(rs->field(u"Cod_Gruppo")), kl::CInt(rs->field(u"Cod_Spesa"))))
                somma += kl::CDbl(rs->field(u"Tot_Spesa"));
    });
    if (!fatto) kl::EndProgram();
    return somma;
}

bool MaturatoRideterminatoPresente(qint32 IdAttivita) {
    bool presente = false;
    kl::DebugRetry retry;
    retry.onError([](const kl::AppError& e) { kl::MsgBox(e.description(), kl::vbOKOnly); });
    retry.run([&] {
        presente = contaRighe(QStringLiteral("SELECT IdAttivita FROM Corsi_Spese_Approvate WHERE IdAttivita = ") +
                              QString::number(IdAttivita)) == 0;
        if (presente) return;
        AssicuraTabGrdMaturatoQR(kMaturatoRideterminato);
        presente = contaRighe(QStringLiteral("SELECT IdAttivita FROM ") + kMaturatoRideterminato) > 0;
    });
    return presente;
}
