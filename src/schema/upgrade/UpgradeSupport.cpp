#include "schema/upgrade/UpgradeSupport.h"

#include "platform/base/EndProgram.h"
#include "platform/db/Database.h"
#include "platform/ui/Dialogs.h"

namespace kl::upgrade {

namespace {

template <typename Items>
bool containsExactly(const Items& items, const QString& name) {
    for (int i = 0; i < items.count(); ++i) {
        if (items[i]->name() == name) return true;
    }
    return false;
}

// The dialect's DDL name of a field type; INTEGER would be read as Long.
QString ddlTypeName(int type, int size) {
    switch (type) {
    case dbType::Text: return QStringLiteral("TEXT(%1)").arg(size);
    case dbType::Memo: return QStringLiteral("MEMO");
    case dbType::Byte: return QStringLiteral("BYTE");
    case dbType::Integer: return QStringLiteral("SHORT");
    case dbType::Long: return QStringLiteral("LONG");
    case dbType::Double: return QStringLiteral("DOUBLE");
    default: raiseError(err::InvalidProcedureCall);
    }
}

}  // namespace

bool hasTable(Database& db, const QString& name) { return db.tableNames().contains(name); }

bool hasQuery(Database& db, const QString& name) { return db.queryNames().contains(name); }

bool hasRelation(Database& db, const QString& name) { return containsExactly(db.relations(), name); }

bool hasField(TableDef& table, const QString& name) { return table.fieldNames().contains(name); }

bool hasOutputColumn(QueryDef& query, const QString& name) { return query.outputNames().contains(name); }

std::shared_ptr<TableDef> tableOrPlaceholder(Database& db, const QString& name) {
    if (db.tableNames().contains(name, Qt::CaseInsensitive)) return db.tableDef(name);
    return std::make_shared<TableDef>(name);
}

std::shared_ptr<QueryDef> queryOrPlaceholder(Database& db, const QString& name) {
    if (db.queryNames().contains(name, Qt::CaseInsensitive)) return db.queryDef(name);
    auto placeholder = db.createQueryDef();
    placeholder->setName(name);
    return placeholder;
}

QString strNumber(int number) { return number < 0 ? QString::number(number) : u' ' + QString::number(number); }

void stopUpgrade(const QString& text) {
    MsgBox(text, vbCritical, kTitoloKL5500);
    EndProgram();
}

void retypeField(Database& db, const QString& table, const QString& field, int type, int size, int ordinal) {
    db.execute(QStringLiteral("ALTER TABLE [%1] ALTER COLUMN [%2] %3").arg(table, field, ddlTypeName(type, size)),
               FailOnError);
    auto changed = db.tableDefs()[table]->fields()[field];
    changed->setRequired(false);
    if (type == dbType::Text || type == dbType::Memo) changed->setAllowZeroLength(true);
    changed->setDefaultValue(Variant::null());
    changed->setValidationRule(QString());
    changed->setValidationText(QString());
    // 0 keeps the field where it is: rows are inserted and files loaded by
    // column position, so a widening must not move a field to the front.
    if (ordinal != 0) changed->setOrdinalPosition(ordinal);
}

}  // namespace kl::upgrade
