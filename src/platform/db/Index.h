#pragma once

#include "platform/db/CatalogModel.h"
#include "platform/db/Field.h"
#include "platform/db/Property.h"

#include <memory>

namespace kl {

namespace db {
class DbCore;
}

// An index of a table, by its per-table name ("PrimaryKey", "ID"). A new
// index (createIndex) takes its fields and flags, then is appended to the
// table's indexes; once appended its flags are read-only (3219).
class Index : public std::enable_shared_from_this<Index> {
public:
    explicit Index(const QString& name = QString());

    QString name() const;
    void setName(const QString& name);
    bool primary() const;
    void setPrimary(bool primary);
    bool unique() const;
    void setUnique(bool unique);
    bool ignoreNulls() const;
    void setIgnoreNulls(bool ignore);
    bool required() const;
    void setRequired(bool required);
    bool foreign() const;
    bool clustered() const;
    void setClustered(bool clustered);

    // The index's fields, in key order (name; attributes 1 = descending).
    Fields fields();
    std::shared_ptr<Field> createField(const QString& name = QString(), int type = 0, int size = 0);
    Properties properties();

    // The layer's own use.
    db::IndexInfo info() const;
    void bindToTable(std::shared_ptr<db::DbCore> core, qint64 tableId, qint64 indexId);

private:
    const db::IndexInfo& bound() const;
    void requireNew() const;

    db::IndexInfo data_;
    QList<std::shared_ptr<Field>> fields_;
    std::shared_ptr<db::DbCore> core_;
    qint64 tableId_ = 0;
};

using Indexes = Collection<Index>;

}  // namespace kl
