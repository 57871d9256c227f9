#include "schema/upgrade/FieldRebuild.h"

#include "platform/db/Database.h"
#include "platform/db/Transaction.h"
#include "platform/ui/Dialogs.h"
#include "schema/upgrade/UpgradeSupport.h"

namespace {

void reportRebuildError(const kl::AppError& e) {
    kl::MsgBox(QStringLiteral("Errore: ") + QString::number(e.number()) + QStringLiteral(" - ") + e.description() +
                   QStringLiteral(" in routine EditFLength."),
               kl::vbCritical, QStringLiteral("EditFLength"));
}

}  // namespace

quint8 EditFLength(kl::Field& campo, int posizione, int dimensioneAttuale, int dimensioneNuova, kl::TableDef& tabella,
                   kl::Database& db) {
    try {
        const QString table = db.tableDef(tabella.name())->name();
        const auto field = tabella.fields()[campo.name()];
        if (field->size() != dimensioneAttuale) return 1;
        kl::Transaction transaction(db);
        kl::upgrade::retypeField(db, table, field->name(), kl::dbType::Text, dimensioneNuova, posizione);
        transaction.commit();
        return 0;
    } catch (const kl::AppError& e) {
        reportRebuildError(e);
        return 2;
    }
}

quint8 EditFLength2(kl::Field& campo, int posizione, kl::TableDef& tabella, kl::Database& db) {
    try {
        const QString table = db.tableDef(tabella.name())->name();
        const auto field = tabella.fields()[campo.name()];
        kl::Transaction transaction(db);
        kl::upgrade::retypeField(db, table, field->name(), kl::dbType::Integer, 0, posizione);
        transaction.commit();
        return 0;
    } catch (const kl::AppError& e) {
        reportRebuildError(e);
        return 2;
    }
}
