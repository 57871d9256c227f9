#include "startup/ApprovedDataAlignment.h"

#include "core/DatabaseHandles.h"
#include "core/Globals.h"
#include "core/LocalReads.h"
#include "platform/base/AppError.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Database.h"
#include "platform/db/Transaction.h"
#include "startup/ModuleEndDate.h"

#include <QList>

#include <optional>

namespace {

// The key of an approved row of stage 18 in a WHERE clause.
QString chiaveVoceApprovata(const kl::Recordset& rs) {
    return QStringLiteral(
               " WHERE IdAttivita = %1 AND Cod_Gruppo = %2 AND Cod_Spesa = %3 AND StatoAvanzamentoSpesa "
               "= 18")
        .arg(kl::CLng(rs.field(0)))
        .arg(kl::CLng(rs.field(1)))
        .arg(kl::CLng(rs.field(2)));
}

// The approved rows (stage 18) whose item meets the condition, as WHERE
// clauses of their keys.
QStringList vociApprovate(const QString& condizione, bool conGruppo = false) {
    QString sql = QStringLiteral(
        "SELECT Corsi_Spese_Approvate.IdAttivita, Corsi_Spese_Approvate.Cod_Gruppo, Corsi_Spese_Approvate.Cod_Spesa "
        "FROM ");
    sql += conGruppo ? QStringLiteral(
                           "(Corsi_Spese_Approvate INNER JOIN Centri_di_Costo_Spese ON "
                           "(Corsi_Spese_Approvate.Cod_Gruppo = Centri_di_Costo_Spese.Cod_Gruppo) AND "
                           "(Corsi_Spese_Approvate.Cod_Spesa = Centri_di_Costo_Spese.Cod_Spesa)) INNER "
                           "JOIN Centri_di_Costo ON Centri_di_Costo_Spese.Cod_Gruppo = "
                           "Centri_di_Costo.Cod_Gruppo")
                     : QStringLiteral(
                           "Corsi_Spese_Approvate INNER JOIN Centri_di_Costo_Spese ON "
                           "(Corsi_Spese_Approvate.Cod_Gruppo = Centri_di_Costo_Spese.Cod_Gruppo) AND "
                           "(Corsi_Spese_Approvate.Cod_Spesa = Centri_di_Costo_Spese.Cod_Spesa)");
    sql += QStringLiteral(" WHERE Corsi_Spese_Approvate.StatoAvanzamentoSpesa = 18 AND ") + condizione;
    QStringList chiavi;
    const auto rs = snapshotLocale(sql);
    for (; !rs->eof(); rs->moveNext()) chiavi << chiaveVoceApprovata(*rs);
    return chiavi;
}

// The first value of a column of the activity; nullopt when it is missing.
std::optional<kl::Variant> campoAttivita(qint32 idAttivita, const QString& campo) {
    const auto rs = snapshotLocale(QStringLiteral("SELECT ") + campo +
                                   QStringLiteral(" FROM Corsi WHERE IdAttivita = ") + QString::number(idAttivita));
    if (rs->eof()) return std::nullopt;
    return rs->field(0);
}

// A value written into SQL: Null or a number with a point.
QString sqlValore(const kl::Variant& valore) {
    return valore.isNull() ? QStringLiteral("Null") : QString::number(kl::CDbl(valore), 'g', 17);
}

struct Intervento {
    qint32 id;
    kl::Variant allieviPrevisti;
    kl::Variant durata;
    std::optional<kl::Variant> durataPadre;  // nullopt: no parent course
};

QList<Intervento> interventi() {
    QList<Intervento> elenco;
    const auto rs =
        snapshotLocale(QStringLiteral("SELECT IdAttivita, IdCorsoPadre, AllieviPrevisti, DurataAnnOre FROM Corsi WHERE "
                                      "TipoAttivita = 'I' ORDER BY IdAttivita"));
    for (; !rs->eof(); rs->moveNext()) {
        Intervento i{kl::CLng(rs->field(0)), rs->field(2), rs->field(3), std::nullopt};
        // An intervention without IdCorsoPadre has no parent course.
        const kl::Variant padre = rs->field(1);
        if (!padre.isNull()) i.durataPadre = campoAttivita(kl::CLng(padre), QStringLiteral("DurataAnnOre"));
        elenco << i;
    }
    return elenco;
}

}  // namespace

void CorreggiSpese() {
    kl::Database& db = databaseAperto(g_dbKL5500);
    kl::Transaction transazione(db);
    {
        const auto rs = snapshotLocale(QStringLiteral(
            "SELECT Corsi_Spese_Approvate.IdAttivita, Corsi_Spese_Approvate.Cod_Gruppo, "
            "Corsi_Spese_Approvate.Cod_Spesa FROM Corsi_Spese_Approvate INNER JOIN Centri_di_Costo_Spese ON "
            "(Corsi_Spese_Approvate.Cod_Gruppo = Centri_di_Costo_Spese.Cod_Gruppo) AND "
            "(Corsi_Spese_Approvate.Cod_Spesa = Centri_di_Costo_Spese.Cod_Spesa) WHERE "
            "Corsi_Spese_Approvate.StatoAvanzamentoSpesa = 18 AND Centri_di_Costo_Spese.Cod_Conteggio = 1 AND "
            "Corsi_Spese_Approvate.Ore_Spesa = 0"));
        for (; !rs->eof(); rs->moveNext()) {
            const auto durata = campoAttivita(kl::CLng(rs->field(0)), QStringLiteral("DurataAnnOre"));
            if (!durata) continue;
            db.execute(QStringLiteral("UPDATE Corsi_Spese_Approvate SET Ore_Spesa = ") + sqlValore(*durata) +
                           chiaveVoceApprovata(*rs),
                       kl::FailOnError);
        }
    }
    for (const QString& chiave : vociApprovate(QStringLiteral("Centri_di_Costo_Spese.Cod_Conteggio = 4")))
        db.execute(QStringLiteral("UPDATE Corsi_Spese_Approvate SET Ore_Spesa = 0") + chiave, kl::FailOnError);
    for (const QString& chiave : vociApprovate(QStringLiteral("Centri_di_Costo_Spese.Cod_Conteggio = 99 AND "
                                                              "Centri_di_Costo.Concorre_Fonti = 'N'"),
                                               true))
        db.execute(QStringLiteral("UPDATE Corsi_Spese_Approvate SET Parametro_Spesa = 0, Allievi_Valore = 0, "
                                  "Ore_Spesa = 0, Euro = 0") +
                       chiave,
                   kl::FailOnError);
    transazione.commit();
}

void AllineaSpeseApprovateCorsi() {
    g_TipoAttivita = QStringLiteral("I");
    kl::Database& db = databaseAperto(g_dbKL5500);
    kl::Transaction transazione(db);
    for (const Intervento& i : interventi()) {
        if (!i.durataPadre) continue;
        db.execute(QStringLiteral("UPDATE Corsi_Spese_Approvate SET Allievi_Valore = ") + sqlValore(i.allieviPrevisti) +
                       QStringLiteral(", Ore_Spesa = ") + sqlValore(*i.durataPadre) +
                       QStringLiteral(" WHERE IdAttivita = ") + QString::number(i.id) +
                       QStringLiteral(" AND Ore_Spesa IS NULL"),
                   kl::FailOnError);
        if (i.durata.isNull() || kl::CDbl(i.durata) == 0)
            db.execute(QStringLiteral("UPDATE Corsi SET DurataAnnOre = ") + sqlValore(*i.durataPadre) +
                           QStringLiteral(" WHERE IdAttivita = ") + QString::number(i.id),
                       kl::FailOnError);
    }
    transazione.commit();
}

void TotaleAllievi() {
    kl::Database& db = databaseAperto(g_dbKL5500);
    kl::Transaction transazione(db);
    const auto rs = db.openRecordset(QStringLiteral("SELECT * FROM Spese_Sostenute WHERE Allievi_Femmine <> 0"),
                                     kl::RecordsetType::Dynaset);
    for (; !rs->eof(); rs->moveNext()) {
        const kl::Variant maschi = rs->field("Allievi_Maschi");
        const int totale = (maschi.isNull() ? 0 : kl::CInt(maschi)) + kl::CInt(rs->field("Allievi_Femmine"));
        rs->edit();
        rs->setField("Allievi_Maschi", kl::Variant::fromInteger(kl::CInt(kl::Variant(totale))));
        rs->setField("Allievi_Femmine", kl::Variant::fromInteger(0));
        rs->update();
    }
    rs->close();
    transazione.commit();
}

void CorreggiDataFineProgetti() {
    QList<qint32> progetti;
    {
        const auto rs = snapshotLocale(
            QStringLiteral("SELECT Corsi.IdAttivita FROM Corsi INNER JOIN Direttiva ON (Corsi.CodDiret = "
                           "Direttiva.CodDiret) AND (Corsi.AnnGest = Direttiva.AnnGest) WHERE Corsi.TipoAttivita = "
                           "'P' AND Corsi.ProgrAccorp = 0 AND Corsi.DataFine IS NULL AND Direttiva.StrutturaProgetto "
                           "= 'S'"));
        for (; !rs->eof(); rs->moveNext()) progetti << kl::CLng(rs->field(0));
    }
    if (progetti.isEmpty()) return;
    kl::Database& db = databaseAperto(g_dbKL5500);
    kl::Transaction transazione(db);
    for (const qint32 id : progetti) {
        const auto rs = db.openRecordset(QStringLiteral("SELECT IdAttivita, DataFine FROM Corsi WHERE IdAttivita = ") +
                                             QString::number(id),
                                         kl::RecordsetType::Dynaset);
        rs->edit();
        rs->setField("DataFine", UltimaDataFineModuli(id));
        rs->update();
    }
    transazione.commit();
}
