#include "platform/db/Relation.h"

#include "platform/db/DbConstants.h"
#include "platform/db/DbCore.h"
#include "platform/db/DbErrors.h"
#include "platform/db/PropertySupport.h"

namespace kl {

using db::RelationInfo;

Relation::Relation(const QString& name, const QString& table, const QString& foreignTable, int attributes) {
    data_.name = name;
    data_.table = table;
    data_.foreignTable = foreignTable;
    data_.attributes = attributes;
}

const RelationInfo& Relation::bound() const {
    const RelationInfo* r = core_->isOpen() ? core_->catalog().relationById(data_.id) : nullptr;
    if (!r) raiseDbError(dberr::ObjectInvalid);
    return *r;
}

RelationInfo Relation::info() const {
    if (core_) return bound();
    RelationInfo r = data_;
    r.fields.clear();
    for (const auto& f : fields_) r.fields << db::RelationField{f->name(), f->foreignName()};
    return r;
}

void Relation::bind(std::shared_ptr<db::DbCore> core, qint64 relationId) {
    core_ = std::move(core);
    data_.id = relationId;
}

void Relation::requireNew() const {
    if (core_) raiseDbError(dberr::InvalidOperation);
}

QString Relation::name() const { return core_ ? bound().name : data_.name; }
void Relation::setName(const QString& name) {
    requireNew();
    data_.name = name;
}
QString Relation::table() const { return core_ ? bound().table : data_.table; }
void Relation::setTable(const QString& table) {
    requireNew();
    data_.table = table;
}
QString Relation::foreignTable() const { return core_ ? bound().foreignTable : data_.foreignTable; }
void Relation::setForeignTable(const QString& table) {
    requireNew();
    data_.foreignTable = table;
}
int Relation::attributes() const { return core_ ? bound().attributes : data_.attributes; }
void Relation::setAttributes(int attributes) {
    requireNew();
    data_.attributes = attributes;
}

std::shared_ptr<Field> Relation::createField(const QString& name, int type, int size) {
    return std::make_shared<Field>(name, type, size);
}

Fields Relation::fields() {
    if (core_) {
        QList<std::shared_ptr<Field>> items;
        for (const auto& rf : bound().fields) {
            auto f = std::make_shared<Field>(rf.name);
            f->setForeignName(rf.foreignName);
            f->setReadOnly();
            items << f;
        }
        return Fields::of(items);
    }
    auto self = shared_from_this();
    return Fields([self] { return self->fields_; }, [self](const std::shared_ptr<Field>& f) { self->fields_ << f; },
                  [self](const QString& name) {
                      self->fields_.removeIf(
                          [&](const std::shared_ptr<Field>& f) { return db::sameName(f->name(), name); });
                  });
}

Properties Relation::properties() {
    auto self = shared_from_this();
    QList<std::shared_ptr<Property>> own{
        Property::builtIn("Name", dbType::Text, [self] { return Variant(self->name()); }),
        Property::builtIn("Table", dbType::Text, [self] { return Variant(self->table()); }),
        Property::builtIn("ForeignTable", dbType::Text, [self] { return Variant(self->foreignTable()); }),
        Property::builtIn("Attributes", dbType::Long, [self] { return Variant(self->attributes()); }),
    };
    return db::makeProperties(core_, {'R', core_ ? data_.id : 0}, own);
}

}  // namespace kl
