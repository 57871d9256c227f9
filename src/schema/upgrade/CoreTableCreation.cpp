#include "schema/upgrade/CoreTableCreation.h"

#include "platform/base/AppError.h"
#include "platform/base/ErrorLog.h"
#include "platform/db/Database.h"
#include "platform/ui/Dialogs.h"

namespace kl::upgrade {

void appendCoreTable(Database& db, const schema::TableDef& def) {
    auto table = db.createTableDef(def.name);
    Fields fields = table->fields();
    for (const schema::FieldDef& f : def.fields) {
        auto field = table->createField(f.name, f.type, f.type == schema::Text ? f.size : 0);
        field->setRequired(f.required);
        if (f.type == schema::Text || f.type == schema::Memo) field->setAllowZeroLength(f.allowZeroLength);
        fields.append(field);
    }
    TableDefs tables = db.tableDefs();
    tables.append(table);
    if (def.indexes.isEmpty()) return;
    tables.refresh();
    auto stored = tables[def.name];
    Indexes indexes = stored->indexes();
    for (const schema::IndexDef& i : def.indexes) {
        auto index = stored->createIndex(i.name);
        Fields keyFields = index->fields();
        for (const QString& name : i.fields) keyFields.append(index->createField(name));
        index->setPrimary(i.primary);
        index->setUnique(i.unique);
        index->setIgnoreNulls(i.ignoreNulls);
        indexes.append(index);
    }
    db.tableDefs().refresh();
}

bool runTrappedStep(const QString& step, const std::function<bool()>& body) {
    try {
        return body();
    } catch (const AppError& e) {
        logError(e, step);
        MsgBox(QStringLiteral("Errore in ") + step + QStringLiteral(" - ") + e.numberAndDescription(), vbOKOnly);
        return false;
    }
}

}  // namespace kl::upgrade
