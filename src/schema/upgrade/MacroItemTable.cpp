#include "schema/upgrade/MacroItemTable.h"

#include "core/Globals.h"
#include "platform/db/Database.h"
#include "platform/db/Transaction.h"
#include "platform/ui/Dialogs.h"
#include "schema/upgrade/UpgradeSupport.h"

namespace {

const QString kCdCMs = QStringLiteral("CdC_Ms");

void createCdCMs(kl::Database& db) {
    auto table = db.createTableDef(kCdCMs);
    const auto byteField = [&table](const QString& name) {
        auto f = table->createField(name, kl::dbType::Byte);
        f->setRequired(true);
        return f;
    };
    kl::Fields fields = table->fields();
    fields.append(byteField(QStringLiteral("CodDiret")));
    auto annGest = table->createField(QStringLiteral("AnnGest"), kl::dbType::Text, 4);
    annGest->setRequired(true);
    annGest->setAllowZeroLength(false);
    fields.append(annGest);
    const QStringList items{QStringLiteral("Cod_Gruppo_M"), QStringLiteral("Cod_Spesa_M"), QStringLiteral("Cod_Gruppo"),
                            QStringLiteral("Cod_Spesa")};
    for (const QString& item : items) fields.append(byteField(item));
    kl::TableDefs tables = db.tableDefs();
    tables.append(table);

    auto created = db.tableDefs()[kCdCMs];
    auto key = created->createIndex(QStringLiteral("PrimaryKey"));
    for (const QString& f : QStringList{QStringLiteral("CodDiret"), QStringLiteral("AnnGest")} + items)
        key->fields().append(key->createField(f));
    key->setPrimary(true);
    key->setUnique(true);
    key->setIgnoreNulls(false);
    created->indexes().append(key);
    tables.refresh();
}

}  // namespace

void Ricrea_CdC_Ms(bool& esito) {
    try {
        kl::Database& db = *g_dbKL5500;
        const bool present = kl::upgrade::hasTable(db, kCdCMs);
        if (present && kl::upgrade::hasField(*db.tableDefs()[kCdCMs], QStringLiteral("CodDiret"))) {
            g_MostraNotaAggiornamento = false;
        } else {
            g_MostraNotaAggiornamento = true;
            kl::Transaction transaction(db);
            if (present) db.tableDefs().remove(kCdCMs);
            createCdCMs(db);
            transaction.commit();
        }
        esito = kl::upgrade::hasTable(db, kCdCMs);
    } catch (const kl::AppError& e) {
        kl::MsgBox(QStringLiteral("Errore in Ricrea_CdC_Ms - ") + QString::number(e.number()) + QStringLiteral(" - ") +
                   e.description());
        esito = false;
    }
}
