#pragma once

#include "platform/db/DbConstants.h"
#include "platform/db/Field.h"
#include "platform/db/Index.h"
#include "platform/db/Property.h"

#include <QString>

#include <memory>

namespace kl {

class Recordset;

namespace db {
class DbCore;
}

// A table definition. A new one (createTableDef) takes fields and indexes,
// then is appended to the database's tableDefs, which creates the table;
// the Field and Index objects appended to it then stand for the table's own.
// A table definition of the file reads the catalogue live: appending a field
// or an index, deleting one, renaming, changing Required, AllowZeroLength or
// DefaultValue change the file at once.
class TableDef : public std::enable_shared_from_this<TableDef> {
public:
    explicit TableDef(const QString& name = QString());

    QString name() const;
    void setName(const QString& name);
    int attributes() const;
    void setAttributes(int attributes);
    QString validationRule() const;
    void setValidationRule(const QString& rule);
    QString validationText() const;
    void setValidationText(const QString& text);
    Variant dateCreated() const;
    Variant lastUpdated() const;
    int recordCount() const;
    bool isStored() const { return core_ != nullptr; }

    Fields fields();
    // Their names, in order, without making their objects.
    QStringList fieldNames();
    Indexes indexes();
    std::shared_ptr<Field> createField(const QString& name = QString(), int type = 0, int size = 0);
    std::shared_ptr<Index> createIndex(const QString& name = QString());
    Properties properties();
    std::unique_ptr<Recordset> openRecordset(RecordsetType type = RecordsetType::Table, int options = 0);

    // The layer's own use: creating the table (TableDefs.append) and
    // binding to a table of the file.
    void createIn(const std::shared_ptr<db::DbCore>& core);
    void bind(std::shared_ptr<db::DbCore> core, qint64 tableId);

private:
    const db::TableInfo& bound() const;
    void change(const std::function<void(db::TableInfo&)>& edit);

    QString name_;
    int attributes_ = 0;
    QString validationRule_;
    QString validationText_;
    QList<std::shared_ptr<Field>> fields_;
    QList<std::shared_ptr<Index>> indexes_;
    std::shared_ptr<db::DbCore> core_;
    qint64 id_ = 0;
};

using TableDefs = Collection<TableDef>;

}  // namespace kl
