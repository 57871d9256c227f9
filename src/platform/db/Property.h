#pragma once

#include "platform/base/Variant.h"
#include "platform/db/Collection.h"

#include <QString>

#include <functional>
#include <memory>

namespace kl {

// A property of a database object: one of the object's own (Name, Type,
// Size, Required, DefaultValue, SQL...), read and set through the object, or
// a custom one created with createProperty and appended to the object's
// properties, kept in the file's catalogue. Its type is a field type code.
class Property {
public:
    using Getter = std::function<Variant()>;
    using Setter = std::function<void(const Variant&)>;

    // A new custom property, not yet appended.
    Property(QString name, int type, Variant value);
    // One of the object's own properties; no setter makes it read-only (3219
    // on assignment). A getter that throws means it cannot be read.
    static std::shared_ptr<Property> builtIn(QString name, int type, Getter get, Setter set = {});

    const QString& name() const { return name_; }
    void setName(const QString& name);
    int type() const { return type_; }
    void setType(int type);
    // Reading a property that cannot be read throws (3219).
    Variant value() const;
    // Converted to the property's type; 3219 when the property is read-only.
    void setValue(const Variant& value);
    bool isBuiltIn() const { return builtIn_; }

    // Attached custom properties write through this.
    void bind(Setter store);

private:
    QString name_;
    int type_;
    Variant value_;
    bool builtIn_ = false;
    Getter get_;
    Setter set_;
};

using Properties = Collection<Property>;

}  // namespace kl
