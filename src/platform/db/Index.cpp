#include "platform/db/Index.h"

#include "platform/db/DbConstants.h"
#include "platform/db/DbCore.h"
#include "platform/db/DbErrors.h"
#include "platform/db/PropertySupport.h"
#include "platform/db/ValueRules.h"

namespace kl {

using db::IndexInfo;

Index::Index(const QString& name) { data_.name = name; }

const IndexInfo& Index::bound() const {
    const db::TableInfo* t = core_->isOpen() ? core_->catalog().tableById(tableId_) : nullptr;
    if (t) {
        for (const auto& ix : t->indexes) {
            if (ix.id == data_.id) return ix;
        }
    }
    raiseDbError(dberr::ObjectInvalid);
}

IndexInfo Index::info() const {
    if (core_) return bound();
    IndexInfo ix = data_;
    ix.columns.clear();
    for (const auto& f : fields_) ix.columns << db::IndexColumn{f->name(), f->descending()};
    return ix;
}

void Index::bindToTable(std::shared_ptr<db::DbCore> core, qint64 tableId, qint64 indexId) {
    core_ = std::move(core);
    tableId_ = tableId;
    data_.id = indexId;
}

void Index::requireNew() const {
    if (core_) raiseDbError(dberr::InvalidOperation);
}

QString Index::name() const { return core_ ? bound().name : data_.name; }
void Index::setName(const QString& name) {
    requireNew();
    data_.name = name;
}
bool Index::primary() const { return core_ ? bound().primary : data_.primary; }
void Index::setPrimary(bool primary) {
    requireNew();
    data_.primary = primary;
}
bool Index::unique() const { return core_ ? bound().unique : data_.unique || data_.primary; }
void Index::setUnique(bool unique) {
    requireNew();
    data_.unique = unique;
}
bool Index::ignoreNulls() const { return core_ ? bound().ignoreNulls : data_.ignoreNulls; }
void Index::setIgnoreNulls(bool ignore) {
    requireNew();
    data_.ignoreNulls = ignore;
}
bool Index::required() const { return core_ ? bound().required : data_.required; }
void Index::setRequired(bool required) {
    requireNew();
    data_.required = required;
}
bool Index::foreign() const { return core_ ? bound().foreign : data_.foreign; }
bool Index::clustered() const { return core_ ? bound().clustered : data_.clustered; }
void Index::setClustered(bool clustered) {
    requireNew();
    data_.clustered = clustered;
}

std::shared_ptr<Field> Index::createField(const QString& name, int type, int size) {
    return std::make_shared<Field>(name, type, size);
}

Fields Index::fields() {
    if (core_) {
        QList<std::shared_ptr<Field>> items;
        for (const auto& c : bound().columns) {
            auto f = std::make_shared<Field>(c.name);
            if (c.descending) f->setAttributes(1);
            f->setReadOnly();
            items << f;
        }
        return Fields::of(items);
    }
    auto self = shared_from_this();
    return Fields([self] { return self->fields_; },
                  [self](const std::shared_ptr<Field>& f) {
                      for (const auto& existing : self->fields_) {
                          if (db::sameName(existing->name(), f->name())) raiseDbError(dberr::AlreadyInCollection);
                      }
                      self->fields_ << f;
                  },
                  [self](const QString& name) {
                      self->fields_.removeIf(
                          [&](const std::shared_ptr<Field>& f) { return db::sameName(f->name(), name); });
                  });
}

Properties Index::properties() {
    using P = Property;
    auto self = shared_from_this();
    QList<std::shared_ptr<Property>> own{
        P::builtIn(
            "Name", dbType::Text, [self] { return Variant(self->name()); },
            [self](const Variant& v) { self->setName(db::textForField(v)); }),
        P::builtIn("Foreign", dbType::Boolean, [self] { return Variant(self->foreign()); }),
        P::builtIn(
            "IgnoreNulls", dbType::Boolean, [self] { return Variant(self->ignoreNulls()); },
            [self](const Variant& v) { self->setIgnoreNulls(db::booleanForField(v)); }),
        P::builtIn(
            "Primary", dbType::Boolean, [self] { return Variant(self->primary()); },
            [self](const Variant& v) { self->setPrimary(db::booleanForField(v)); }),
        P::builtIn(
            "Required", dbType::Boolean, [self] { return Variant(self->required()); },
            [self](const Variant& v) { self->setRequired(db::booleanForField(v)); }),
        P::builtIn(
            "Unique", dbType::Boolean, [self] { return Variant(self->unique()); },
            [self](const Variant& v) { self->setUnique(db::booleanForField(v)); }),
        P::builtIn(
            "Clustered", dbType::Boolean, [self] { return Variant(self->clustered()); },
            [self](const Variant& v) { self->setClustered(db::booleanForField(v)); }),
    };
    return db::makeProperties(core_, {'I', core_ ? data_.id : 0}, own);
}

}  // namespace kl
