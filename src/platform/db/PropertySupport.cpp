#include "platform/db/PropertySupport.h"

#include "platform/db/DbCore.h"
#include "platform/db/DbErrors.h"
#include "platform/db/SchemaEditor.h"

namespace kl::db {

namespace {

void bindCustom(const std::shared_ptr<Property>& p, const std::shared_ptr<DbCore>& core, const PropertyOwner& owner) {
    const QString name = p->name();
    const std::weak_ptr<DbCore> weak = core;
    p->bind([weak, owner, name](const Variant& value) {
        const auto c = weak.lock();
        if (!c) raiseDbError(dberr::ObjectInvalid);
        QList<PropertyInfo> list = c->catalog().propertiesOf(owner);
        for (auto& info : list) {
            if (sameName(info.name, name)) info.value = value;
        }
        SchemaEditor(*c).setProperties(owner, list);
    });
}

}  // namespace

Properties makeProperties(const std::shared_ptr<DbCore>& core, const PropertyOwner& owner,
                          QList<std::shared_ptr<Property>> builtIns) {
    if (!core) return Properties::of(builtIns);
    const auto load = [core, owner, builtIns] {
        QList<std::shared_ptr<Property>> items = builtIns;
        for (const auto& info : core->catalog().propertiesOf(owner)) {
            auto p = std::make_shared<Property>(info.name, info.type, info.value);
            bindCustom(p, core, owner);
            items << p;
        }
        return items;
    };
    auto append = [core, owner, builtIns](const std::shared_ptr<Property>& p) {
        QList<PropertyInfo> list = core->catalog().propertiesOf(owner);
        for (const auto& b : builtIns) {
            if (sameName(b->name(), p->name())) raiseDbError(dberr::AlreadyInCollection);
        }
        for (const auto& info : list) {
            if (sameName(info.name, p->name())) raiseDbError(dberr::AlreadyInCollection);
        }
        if (p->name().isEmpty()) raiseDbError(dberr::InvalidArgument);
        list << PropertyInfo{p->name(), p->type(), p->value()};
        SchemaEditor(*core).setProperties(owner, list);
        bindCustom(p, core, owner);
    };
    auto remove = [core, owner, builtIns](const QString& name) {
        for (const auto& b : builtIns) {
            if (sameName(b->name(), name)) raiseDbError(dberr::InvalidOperation);
        }
        QList<PropertyInfo> list = core->catalog().propertiesOf(owner);
        const auto before = list.size();
        list.removeIf([&](const PropertyInfo& info) { return sameName(info.name, name); });
        if (list.size() == before) raiseDbError(dberr::ItemNotFound);
        SchemaEditor(*core).setProperties(owner, list);
    };
    return Properties(load, append, remove);
}

}  // namespace kl::db
