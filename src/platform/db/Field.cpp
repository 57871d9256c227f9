#include "platform/db/Field.h"

#include "platform/db/DbConstants.h"
#include "platform/db/DbCore.h"
#include "platform/db/DbErrors.h"
#include "platform/db/FieldTypes.h"
#include "platform/db/PropertySupport.h"
#include "platform/db/SchemaEditor.h"
#include "platform/db/ValueRules.h"

namespace kl {

using db::FieldInfo;

Field::Field(const QString& name, int type, int size) {
    data_.name = name;
    data_.type = type;
    data_.size = size;
    typeSet_ = type != 0;
}

const FieldInfo& Field::bound() const {
    const db::TableInfo* t = core_->isOpen() ? core_->catalog().tableById(tableId_) : nullptr;
    const FieldInfo* f = t ? t->fieldById(data_.id) : nullptr;
    if (!f) raiseDbError(dberr::ObjectInvalid);
    return *f;
}

FieldInfo Field::info() const { return core_ ? bound() : data_; }

void Field::bindToTable(std::shared_ptr<db::DbCore> core, qint64 tableId, qint64 fieldId) {
    core_ = std::move(core);
    tableId_ = tableId;
    data_.id = fieldId;
}

void Field::requireNew() const {
    if (core_ || readOnly_) raiseDbError(dberr::InvalidOperation);
}

void Field::change(const std::function<void(FieldInfo&)>& edit) {
    if (readOnly_) raiseDbError(dberr::InvalidOperation);
    if (!core_) {
        edit(data_);
        return;
    }
    const qint64 fieldId = data_.id;
    db::SchemaEditor(*core_).changeTable(tableId_, [&](db::TableInfo& t) {
        for (auto& f : t.fields) {
            if (f.id == fieldId) edit(f);
        }
    });
}

QString Field::name() const { return core_ ? bound().name : data_.name; }

void Field::setName(const QString& name) {
    if (readOnly_) raiseDbError(dberr::InvalidOperation);
    if (core_) {
        if (name != bound().name) db::SchemaEditor(*core_).renameField(tableId_, data_.id, name);
    } else {
        data_.name = name;
    }
}

int Field::type() const { return core_ ? bound().type : data_.type; }

void Field::setType(int type) {
    if (core_ && bound().type == type) return;
    requireNew();
    data_.type = type;
    typeSet_ = true;
}

int Field::size() const {
    const FieldInfo f = info();
    return f.type == dbType::Text ? f.size : db::fixedSize(f.type);
}

void Field::setSize(int size) {
    if (core_ && bound().size == size) return;
    requireNew();
    data_.size = size;
}

int Field::ordinalPosition() const { return info().ordinal; }

void Field::setOrdinalPosition(int position) {
    if (core_ && bound().ordinal == position) return;
    change([position](FieldInfo& f) { f.ordinal = position; });
    if (!core_) ordinalSet_ = true;
}

bool Field::required() const { return info().required; }

void Field::setRequired(bool required) {
    if (core_ && bound().required == required) return;
    change([required](FieldInfo& f) { f.required = required; });
}

bool Field::allowZeroLength() const { return info().allowZeroLength; }

void Field::setAllowZeroLength(bool allow) {
    if (core_ && bound().allowZeroLength == allow) return;
    change([allow](FieldInfo& f) { f.allowZeroLength = allow; });
}

QString Field::defaultValue() const { return info().defaultValue; }

void Field::setDefaultValue(const Variant& value) {
    const QString text = (value.isNull() || value.isEmpty()) ? QString() : db::textForField(value);
    if (core_ && bound().defaultValue == text) return;
    change([text](FieldInfo& f) { f.defaultValue = text; });
}

int Field::attributes() const {
    const FieldInfo f = info();
    if (f.type == 0) return (f.autoIncrement ? fieldAttr::AutoIncrement : 0) | (descending_ ? 1 : 0);
    int a = db::isTextType(f.type) ? fieldAttr::Variable : fieldAttr::Fixed;
    if (f.autoIncrement) a |= fieldAttr::AutoIncrement;
    if (core_) a |= fieldAttr::Updatable;
    return a;
}

void Field::setAttributes(int attributes) {
    if (core_ && attributes == this->attributes()) return;
    requireNew();
    data_.autoIncrement = (attributes & fieldAttr::AutoIncrement) != 0;
    // On an index field the first bit means descending order.
    descending_ = data_.type == 0 && (attributes & 1) != 0;
}

QString Field::validationRule() const { return info().validationRule; }

void Field::setValidationRule(const QString& rule) {
    if (core_ && bound().validationRule == rule) return;
    change([rule](FieldInfo& f) { f.validationRule = rule; });
}

QString Field::validationText() const { return info().validationText; }

void Field::setValidationText(const QString& text) {
    if (core_ && bound().validationText == text) return;
    change([text](FieldInfo& f) { f.validationText = text; });
}

QString Field::foreignName() const { return foreignName_; }

void Field::setForeignName(const QString& name) {
    if (readOnly_ || core_) raiseDbError(dberr::InvalidOperation);
    foreignName_ = name;
}

QString Field::sourceTable() const {
    if (!core_) return QString();
    const db::TableInfo* t = core_->catalog().tableById(tableId_);
    return t ? t->name : QString();
}

Properties Field::properties() {
    using P = Property;
    auto self = shared_from_this();
    QList<std::shared_ptr<Property>> own{
        P::builtIn("Value", dbType::Text, []() -> Variant { raiseDbError(dberr::InvalidOperation); }),
        P::builtIn(
            "Attributes", dbType::Long, [self] { return Variant(self->attributes()); },
            [self](const Variant& v) { self->setAttributes(int(v.numberValue())); }),
        P::builtIn("CollatingOrder", dbType::Integer, [] { return Variant(1040); }),
        P::builtIn(
            "Type", dbType::Integer, [self] { return Variant(self->type()); },
            [self](const Variant& v) { self->setType(int(v.numberValue())); }),
        P::builtIn(
            "Name", dbType::Text, [self] { return Variant(self->name()); },
            [self](const Variant& v) { self->setName(db::textForField(v)); }),
        P::builtIn(
            "OrdinalPosition", dbType::Integer, [self] { return Variant(self->ordinalPosition()); },
            [self](const Variant& v) { self->setOrdinalPosition(int(v.numberValue())); }),
        P::builtIn(
            "Size", dbType::Long, [self] { return Variant(self->size()); },
            [self](const Variant& v) { self->setSize(int(v.numberValue())); }),
        P::builtIn("SourceField", dbType::Text, [self] { return Variant(self->sourceField()); }),
        P::builtIn("SourceTable", dbType::Text, [self] { return Variant(self->sourceTable()); }),
        P::builtIn("DataUpdatable", dbType::Boolean, [] { return Variant(false); }),
        P::builtIn(
            "ForeignName", dbType::Text, [self] { return Variant(self->foreignName()); },
            [self](const Variant& v) { self->setForeignName(db::textForField(v)); }),
        P::builtIn(
            "DefaultValue", dbType::Text, [self] { return Variant(self->defaultValue()); },
            [self](const Variant& v) { self->setDefaultValue(v); }),
        P::builtIn(
            "ValidationRule", dbType::Text, [self] { return Variant(self->validationRule()); },
            [self](const Variant& v) { self->setValidationRule(db::textForField(v)); }),
        P::builtIn(
            "ValidationText", dbType::Text, [self] { return Variant(self->validationText()); },
            [self](const Variant& v) { self->setValidationText(db::textForField(v)); }),
        P::builtIn(
            "Required", dbType::Boolean, [self] { return Variant(self->required()); },
            [self](const Variant& v) { self->setRequired(db::booleanForField(v)); }),
        P::builtIn(
            "AllowZeroLength", dbType::Boolean, [self] { return Variant(self->allowZeroLength()); },
            [self](const Variant& v) { self->setAllowZeroLength(db::booleanForField(v)); }),
    };
    return db::makeProperties(core_, {'F', core_ ? data_.id : 0}, own);
}

}  // namespace kl
