#include "schema/driver/DriverDataCorrections.h"

#include "core/Globals.h"
#include "platform/base/AppError.h"
#include "platform/base/VbConvert.h"
#include "platform/db/Database.h"
#include "platform/db/QueryDef.h"
#include "platform/db/Recordset.h"
#include "platform/db/Transaction.h"
#include "platform/ui/DebugRetry.h"
#include "platform/ui/Dialogs.h"

namespace kl::upgrade::driver {

namespace corrections_detail {

void runInTransaction(const QStringList& statements) {
    Database& db = *g_dbKL5500;
    Transaction transaction(db);
    for (const QString& s : statements) db.execute(s, FailOnError);
    transaction.commit();
}

void rewriteQuery(const QString& name, const QString& sql) {
    Database& db = *g_dbKL5500;
    Transaction transaction(db);
    db.queryDefs()[name]->setSql(sql);
    transaction.commit();
}

// ContaRecordSQL's count (its message, its "DEBUG" retry), except that a
// count that cannot be made is raised instead of being taken for 0.
qint32 countOrRaise(const QString& sql) {
    qint32 count = 0;
    DebugRetry retry;
    retry.withoutBox().onError([](const AppError& e) { MsgBox(e.description()); });
    const bool done = retry.run([&] {
        auto rs = g_dbKL5500->openRecordset(sql, RecordsetType::Snapshot);
        count = CLng(rs->field(QStringLiteral("NumRec")));
        rs->close();
    });
    if (!done) throw *retry.lastError();
    return count;
}

}  // namespace corrections_detail

using namespace corrections_detail;

void correggiConteggioContrPrivato() {
    runInTransaction({QStringLiteral("UPDATE Corsi SET ConteggioContrPrivato=99 WHERE ConteggioContrPrivato IS NULL")});
}

QString sqlQryMacrovoci() {
    return QStringLiteral(
               "SELECT TblMaturati.IdAttivita, TblMaturati.Cod_Gruppo_M, TblMaturati.Cod_Spesa_M, "
               "Centri_di_Costo_Spese.Descrizione, Centri_di_Costo_Spese.Descr_Breve, TblMaturati.Tot_Spesa, "
               "Centri_di_Costo.Concorre_Fonti ") +
           QStringLiteral(
               " FROM (TblMaturati INNER JOIN Centri_di_Costo_Spese ON (TblMaturati.Cod_Gruppo_M = "
               "Centri_di_Costo_Spese.Cod_Gruppo) AND (TblMaturati.Cod_Spesa_M = Centri_di_Costo_Spese.Cod_Spesa)) "
               "INNER JOIN Centri_di_Costo ON Centri_di_Costo_Spese.Cod_Gruppo = Centri_di_Costo.Cod_Gruppo;");
}

QString sqlQryValAttEOre() {
    return QStringLiteral(
               "SELECT Val_Att_e_Ore.IdAttivita, Corsi.GrupOpe, Corsi.Operatore, Corsi.ProgrAttivita, "
               "Corsi.AnnoInizio, Corsi.ProgrAccorp, Corsi.AnnGest, Corsi.DenCorso, Val_Att_e_Ore.AnnoSolare, "
               "Val_Att_e_Ore.Quadrimestre, Quadrimestri.Descrizione, Val_Att_e_Ore.Cod_Gruppo, "
               "Centri_di_Costo.Descrizione, Val_Att_e_Ore.Cod_Spesa, Centri_di_Costo_Spese.Descr_Breve, "
               "Val_Att_e_Ore.Val_Att, Val_Att_e_Ore.Ore, Centri_di_Costo_Spese.Cod_Conteggio, "
               "Centri_di_Costo.Concorre_Fonti ") +
           QStringLiteral(
               " FROM Quadrimestri INNER JOIN (Corsi INNER JOIN (Centri_di_Costo_Spese RIGHT JOIN (Centri_di_Costo "
               "RIGHT JOIN Val_Att_e_Ore ON Centri_di_Costo.Cod_Gruppo = Val_Att_e_Ore.Cod_Gruppo) ON "
               "(Centri_di_Costo_Spese.Cod_Spesa = Val_Att_e_Ore.Cod_Spesa) AND (Centri_di_Costo_Spese.Cod_Gruppo = "
               "Val_Att_e_Ore.Cod_Gruppo)) ON Corsi.IdAttivita = Val_Att_e_Ore.IdAttivita) ON "
               "Quadrimestri.Quadrimestre = Val_Att_e_Ore.Quadrimestre;");
}

QString sqlQryAllCorsi() {
    return QStringLiteral(
               "SELECT QryAllAnag.*, Corsi.*, AllieviIscrizioni.Ritirato, AllieviIscrizioni.Ammesso, "
               "AllieviIscrizioni.EsitoFinale, AllieviIscrizioni.Uditore, AllieviIscrizioni.PhaisingOut, "
               "AllieviIscrizioni.OrePresenza, AllieviIscrizioni.CostoOrario, AllieviIscrizioni.CostoOrarioEuro, "
               "QryCommittentiCorsi.AzGruppoOperatore, QryCommittentiCorsi.AzCodOperatore, "
               "QryCommittentiCorsi.AzCompSubCodice, QryCommittentiCorsi.AzCompDenominazione ") +
           QStringLiteral(
               "FROM (Corsi INNER JOIN (QryAllAnag INNER JOIN AllieviIscrizioni ON QryAllAnag.CodFiscale = "
               "AllieviIscrizioni.CodFiscale) ON Corsi.IdAttivita = AllieviIscrizioni.IdAttivita) LEFT JOIN "
               "QryCommittentiCorsi ON (AllieviIscrizioni.AzCompSubCodice = QryCommittentiCorsi.AzCompSubCodice) AND "
               "(AllieviIscrizioni.AzCodice = QryCommittentiCorsi.AzCodice) AND (AllieviIscrizioni.AzIpAddress = "
               "QryCommittentiCorsi.AzIpAddress) AND (AllieviIscrizioni.IdAttivita = "
               "QryCommittentiCorsi.IdAttivita);");
}

void riscriviQryMacrovoci() { rewriteQuery(QStringLiteral("QryMacrovoci"), sqlQryMacrovoci()); }
void riscriviQryValAttEOre() { rewriteQuery(QStringLiteral("Qry_Val_Att_e_Ore"), sqlQryValAttEOre()); }
void riscriviQryAllCorsi() { rewriteQuery(QStringLiteral("QryAllCorsi"), sqlQryAllCorsi()); }

void marcaModuliApprendistato() {
    runInTransaction({QStringLiteral("Update Corsi Set ModuloApprendistato='S' where CodDiret=13 and ProgrAccorp>0")});
}

void ricodificaCausaliSoppressione() {
    Database& db = *g_dbKL5500;
    Transaction transaction(db);
    const qint32 above100 =
        countOrRaise(QStringLiteral("Select count(*) as NumRec from Causalesoppressione where codCausale>100"));
    if (above100 < 1) {
        db.execute(QStringLiteral("UPDATE CausaleSoppressione SET CodCausale = CodCausale + 100  WHERE CodCausale<100"),
                   FailOnError);
        db.execute(QStringLiteral("UPDATE Corsi SET CausaleSoppressione = CausaleSoppressione + 100 WHERE "
                                  "CausaleSoppressione < 100"),
                   FailOnError);
    } else {
        db.execute(QStringLiteral("DELETE FROM CausaleSoppressione WHERE CodCausale<100"), FailOnError);
    }
    db.execute(QStringLiteral(
                   "UPDATE Corsi SET CausaleSoppressione = CausaleSoppressione + 100 WHERE CausaleSoppressione < 100"),
               FailOnError);
    transaction.commit();
}

}  // namespace kl::upgrade::driver
