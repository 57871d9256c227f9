#include "core/DatabaseHandles.h"
#include "core/Globals.h"
#include "core/LocalReads.h"
#include "core/PeriodRegisters.h"
#include "core/SqlLiterals.h"
#include "platform/base/Clock.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"

namespace period_records {

const QString kChiusura = QStringLiteral("C");

QString testoPeriodo(quint8 quadrimestre) { return quadrimestre == 99 ? kChiusura : QString::number(quadrimestre); }

// The operator, directive, year and dossier part of a period's key.
QString chiavePratica(int CodDiret, const QString& AnnGest, const QString& NumPratica) {
    return QStringLiteral(" WHERE GrupOpe = ") + sqlTesto(g_GrupOpe) + QStringLiteral(" AND Operatore = ") +
           QString::number(g_Operatore) + QStringLiteral(" AND CodDiret = ") + QString::number(CodDiret) +
           QStringLiteral(" AND AnnGest = ") + sqlTesto(AnnGest) + QStringLiteral(" AND NumPratica = ") +
           sqlTesto(NumPratica);
}

QString chiavePeriodo(const QString& AnnoSolare, const QString& Quadrimestre, const QString& NumPratica) {
    return chiavePratica(g_CodDiret, g_AnnGest, NumPratica) + QStringLiteral(" AND AnnoSolare = ") +
           sqlTesto(AnnoSolare) + QStringLiteral(" AND Quadrimestre = ") + sqlTesto(Quadrimestre);
}

// Both compared as text: "C" comes after every period number.
QString filtroSuccessivi(int CodDiret, const QString& AnnGest, const QString& NumPratica, const QString& AnnoSolare,
                         const QString& Quadrimestre) {
    return chiavePratica(CodDiret, AnnGest, NumPratica) + QStringLiteral(" AND (AnnoSolare > ") + sqlTesto(AnnoSolare) +
           QStringLiteral(" OR (AnnoSolare = ") + sqlTesto(AnnoSolare) + QStringLiteral(" AND Quadrimestre > ") +
           sqlTesto(Quadrimestre) + QStringLiteral("))");
}

QString valoriChiave(const QString& AnnoSolare, const QString& Quadrimestre, const QString& NumPratica) {
    return QStringList{sqlTesto(g_GrupOpe),    QString::number(g_Operatore), sqlTesto(AnnoSolare),
                       sqlTesto(Quadrimestre), QString::number(g_CodDiret),  sqlTesto(g_AnnGest),
                       sqlTesto(NumPratica)}
        .join(QStringLiteral(", "));
}

const QString kColonneChiave =
    QStringLiteral("GrupOpe, Operatore, AnnoSolare, Quadrimestre, CodDiret, AnnGest, NumPratica");

}  // namespace period_records

using namespace period_records;

QList<PeriodoRegistrato> PeriodiSuccessiviTrasmessi(int CodDiret, const QString& AnnGest, const QString& NumPratica,
                                                    const QString& AnnoSolare, const QString& Quadrimestre) {
    const auto rs = snapshotLocale(QStringLiteral("SELECT AnnoSolare, Quadrimestre FROM Trasmessi") +
                                   filtroSuccessivi(CodDiret, AnnGest, NumPratica, AnnoSolare, Quadrimestre) +
                                   QStringLiteral(" ORDER BY AnnoSolare, Quadrimestre"));
    QList<PeriodoRegistrato> periodi;
    for (; !rs->eof(); rs->moveNext())
        periodi.append(
            {kl::CStr(rs->field(QStringLiteral("AnnoSolare"))), kl::CStr(rs->field(QStringLiteral("Quadrimestre")))});
    rs->close();
    return periodi;
}

bool EsistePeriodoSuccessivoStampato(int CodDiret, const QString& AnnGest, const QString& NumPratica,
                                     const QString& AnnoSolare, const QString& Quadrimestre) {
    return contaRighe(QStringLiteral("SELECT AnnoSolare FROM Stampati") +
                      filtroSuccessivi(CodDiret, AnnGest, NumPratica, AnnoSolare, Quadrimestre)) > 0;
}

bool EsisteStampaPeriodo(const QString& Quadrimestre) {
    return contaRighe(QStringLiteral("SELECT NumPratica FROM Stampati") +
                      chiavePeriodo(g_AnnoSolare, Quadrimestre, g_NumPratica)) > 0;
}

bool EsisteChiusuraTrasmessa() {
    return contaRighe(QStringLiteral("SELECT NumPratica FROM Trasmessi WHERE NumPratica = ") + sqlTesto(g_NumPratica) +
                      QStringLiteral(" AND Quadrimestre = ") + sqlTesto(kChiusura)) > 0;
}

void ContaTrasmissionePeriodo(int AnnoSolare, quint8 Quadrimestre, const QString& NumPratica) {
    const QString anno = QString::number(AnnoSolare);
    const QString periodo = testoPeriodo(Quadrimestre);
    const QString chiave = chiavePeriodo(anno, periodo, NumPratica);
    kl::Database& db = databaseAperto(g_dbKL5500);
    kl::Transaction transazione(db);
    if (contaRighe(QStringLiteral("SELECT NumTrasm FROM Trasmessi") + chiave) == 0)
        db.execute(QStringLiteral("INSERT INTO Trasmessi (") + kColonneChiave + QStringLiteral(") VALUES (") +
                       valoriChiave(anno, periodo, NumPratica) + QStringLiteral(")"),
                   kl::FailOnError);
    db.execute(QStringLiteral("UPDATE Trasmessi SET NumTrasm = NumTrasm + 1") + chiave, kl::FailOnError);
    transazione.commit();
}

void RegistraDataStampa(const QString& DataStampa) {
    if (DataStampa.isEmpty()) return;
    const QString chiave = chiavePeriodo(g_AnnoSolare, g_Quadrimestre, g_NumPratica);
    kl::Database& db = databaseAperto(g_dbKL5500);
    kl::Transaction transazione(db);
    if (contaRighe(QStringLiteral("SELECT NumPratica FROM Stampati") + chiave) == 0)
        db.execute(QStringLiteral("INSERT INTO Stampati (") + kColonneChiave +
                       QStringLiteral(", DataStampa) VALUES (") +
                       valoriChiave(g_AnnoSolare, g_Quadrimestre, g_NumPratica) + QStringLiteral(", ") +
                       sqlTesto(DataStampa) + QStringLiteral(")"),
                   kl::FailOnError);
    else
        db.execute(QStringLiteral("UPDATE Stampati SET DataStampa = ") + sqlTesto(DataStampa) + chiave,
                   kl::FailOnError);
    transazione.commit();
}

void CancellaStampaPeriodo() {
    databaseAperto(g_dbKL5500)
        .execute(QStringLiteral("DELETE * FROM Stampati") + chiavePeriodo(g_AnnoSolare, g_Quadrimestre, g_NumPratica),
                 kl::FailOnError);
}

void RegistraStampaTrasmissioneChiusura(const QString& NumPratica, int AnnoSolare) {
    const QString anno = QString::number(AnnoSolare);
    const QString dellaPratica = QStringLiteral(" WHERE Quadrimestre = ") + sqlTesto(kChiusura) +
                                 QStringLiteral(" AND NumPratica = ") + sqlTesto(NumPratica);
    kl::Database& db = databaseAperto(g_dbKL5500);
    kl::Transaction transazione(db);
    if (contaRighe(QStringLiteral("SELECT NumPratica FROM Stampati") + dellaPratica) == 0)
        db.execute(QStringLiteral("INSERT INTO Stampati (") + kColonneChiave +
                       QStringLiteral(", DataStampa) VALUES (") + valoriChiave(anno, kChiusura, NumPratica) +
                       QStringLiteral(", ") + sqlTesto(kl::clock().today().toString(QStringLiteral("dd/MM/yyyy"))) +
                       QStringLiteral(")"),
                   kl::FailOnError);
    if (contaRighe(QStringLiteral("SELECT NumPratica FROM Trasmessi") + dellaPratica) == 0)
        db.execute(QStringLiteral("INSERT INTO Trasmessi (") + kColonneChiave + QStringLiteral(", NumTrasm) VALUES (") +
                       valoriChiave(anno, kChiusura, NumPratica) + QStringLiteral(", 1)"),
                   kl::FailOnError);
    transazione.commit();
}
