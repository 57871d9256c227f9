#pragma once

#include "platform/db/CatalogModel.h"
#include "platform/db/Field.h"
#include "platform/db/Property.h"

#include <memory>

namespace kl {

namespace db {
class DbCore;
}

// A relation between a primary table and a foreign table, with its
// attributes (relationAttr) and its pairs of fields (name, ForeignName).
// Built while new, then appended to the database's relations; an appended
// relation is read-only (to change it, delete it and create it again).
class Relation : public std::enable_shared_from_this<Relation> {
public:
    explicit Relation(const QString& name = QString(), const QString& table = QString(),
                      const QString& foreignTable = QString(), int attributes = 0);

    QString name() const;
    void setName(const QString& name);
    QString table() const;
    void setTable(const QString& table);
    QString foreignTable() const;
    void setForeignTable(const QString& table);
    int attributes() const;
    void setAttributes(int attributes);

    Fields fields();
    std::shared_ptr<Field> createField(const QString& name = QString(), int type = 0, int size = 0);
    Properties properties();

    // The layer's own use.
    db::RelationInfo info() const;
    void bind(std::shared_ptr<db::DbCore> core, qint64 relationId);

private:
    const db::RelationInfo& bound() const;
    void requireNew() const;

    db::RelationInfo data_;
    QList<std::shared_ptr<Field>> fields_;
    std::shared_ptr<db::DbCore> core_;
};

using Relations = Collection<Relation>;

}  // namespace kl
