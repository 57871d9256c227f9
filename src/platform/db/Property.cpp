#include "platform/db/Property.h"

#include "platform/db/DbConstants.h"
#include "platform/db/ValueRules.h"

namespace kl {

namespace {

Variant asPropertyType(const Variant& value, int type) {
    if (type <= 0 || type == dbType::Binary || type == dbType::LongBinary || type == dbType::Guid) return value;
    return db::convertForField(value, type);
}

}  // namespace

Property::Property(QString name, int type, Variant value)
    : name_(std::move(name)), type_(type), value_(asPropertyType(value, type)) {}

std::shared_ptr<Property> Property::builtIn(QString name, int type, Getter get, Setter set) {
    auto p = std::make_shared<Property>(std::move(name), type, Variant::null());
    p->builtIn_ = true;
    p->get_ = std::move(get);
    p->set_ = std::move(set);
    return p;
}

void Property::setName(const QString& name) {
    if (builtIn_ || set_) raiseDbError(dberr::InvalidOperation);
    name_ = name;
}

void Property::setType(int type) {
    if (builtIn_ || set_) raiseDbError(dberr::InvalidOperation);
    type_ = type;
}

Variant Property::value() const { return get_ ? get_() : value_; }

void Property::setValue(const Variant& value) {
    if (builtIn_) {
        if (!set_) raiseDbError(dberr::InvalidOperation);
        set_(value);
        return;
    }
    const Variant converted = asPropertyType(value, type_);
    if (set_) set_(converted);
    value_ = converted;
}

void Property::bind(Setter store) { set_ = std::move(store); }

}  // namespace kl
