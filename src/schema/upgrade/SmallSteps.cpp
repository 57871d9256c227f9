#include "schema/upgrade/SmallSteps.h"

#include "core/Globals.h"
#include "platform/db/Database.h"
#include "platform/db/Transaction.h"
#include "schema/upgrade/UpgradeSupport.h"

void ModificaNoteVerbali() {
    try {
        kl::Database& db = *g_dbKL5500;
        const auto note = db.tableDefs()[QStringLiteral("Verbali")]->fields()[QStringLiteral("Note")];
        if (note->type() != kl::dbType::Text) return;
        kl::Transaction transaction(db);
        kl::upgrade::retypeField(db, QStringLiteral("Verbali"), note->name(), kl::dbType::Memo, 0, 8);
        transaction.commit();
    } catch (const kl::AppError&) {
        // The step gives up silently: the next start tries again.
    }
}

void Crea_DirettiveMultiOp() {
    kl::Database& db = *g_dbKL5500;
    kl::TableDefs tables = db.tableDefs();
    tables.refresh();
    if (kl::upgrade::hasTable(db, QStringLiteral("DirettiveMultiOp"))) return;
    auto table = db.createTableDef(QStringLiteral("DirettiveMultiOp"));
    table->fields().append(table->createField(QStringLiteral("CodDiret"), kl::dbType::Byte));
    table->fields().append(table->createField(QStringLiteral("AnnGest"), kl::dbType::Text, 4));
    tables.append(table);
    tables.refresh();
}

void AggiungiQuadrimestre60() {
    auto rs = g_dbKL5500->openRecordset(QStringLiteral("Select * from Quadrimestri where Quadrimestre=60"),
                                        kl::RecordsetType::Snapshot);
    const bool missing = rs->eof();
    rs->close();
    if (missing)
        g_dbKL5500->execute(QStringLiteral("INSERT INTO Quadrimestri VALUES(60,'RICONOSCIUTO')"), kl::FailOnError);
}

void Crea_AAAnomaliaSpesa_35_6() {
    kl::Database& db = *g_dbKL5500;
    kl::TableDefs tables = db.tableDefs();
    tables.refresh();
    const QString name = QStringLiteral("AAAnomaliaSpesa_35_6");
    for (const auto& t : tables) {
        if (t->name().toUpper() == name.toUpper()) return;
    }
    db.execute(QStringLiteral("SELECT NumPratica, CodDiret, AnnGest, Quadrimestre as R1TX, Quadrimestre as Avvisa ") +
                   QStringLiteral("Into AAAnomaliaSpesa_35_6 ") + QStringLiteral("From Trasmessi ") +
                   QStringLiteral("where NumPratica='0'"),
               kl::FailOnError);
}
